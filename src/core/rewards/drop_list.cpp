/*
 * Fills a list panel by cloning a template row once for each reward. Opening clears the earlier
 * rows first, while the filling step alone appends, so a caller can add to a list that is already
 * open.
 */
#include "core/rewards/drop_list.h"

#include "core/ui/widgets/id_names.h"

void 奖励展示C::created() {
  instance = this;
  奖励面板 = node().descendant("奖励面板");
  奖励Content = node().descendant("奖励Content");
  项 = node().descendant("项");
  operation("关闭奖励面板", [this] { 关闭奖励面板(); });
}

void 奖励展示C::keyPressed(std::string_view key) {
  if (key == "T" && !engine::Input::typing()) 打开奖励面板({{0, 1001, 10}, {0, 1002, 20}});
}

void 奖励展示C::打开奖励面板(const std::vector<奖励元>& temp) const {
  奖励Content.destroyChildren();
  奖励面板.show();
  展示奖励内容(temp);
}

void 奖励展示C::展示奖励内容(const std::vector<奖励元>& v) const {
  for (const auto& 奖励 : v) {
    const auto 行 = 项.clone(奖励Content);
    行.text("Tname").set(ID转名字C::转换(奖励.物品ID));
    行.text("Tnum").set(奖励.获得num);
    行.show();
  }
}
