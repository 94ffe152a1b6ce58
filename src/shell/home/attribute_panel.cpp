/*
 * Shows one disciple's values in four tabs. Opening by lineup slot looks the disciple up, fills
 * the header and lands on the first tab. Each tab's method calls 切换分页 and then writes its texts;
 * the first two read the record kept in 当前查看弟子_, so a disciple has to be opened before them.
 */
#include "shell/home/attribute_panel.h"

#include "battle/lineup/lineup_store.h"
#include "data/game_config.h"
#include "disciples/disciple_store.h"

void 主页属性面板::created() {
  operation("打开弟子属性面板", [this](int index) { 打开弟子属性面板(index); });
  operation("关闭属性面板", [this] { node().hide(); });
  operation("初始化弟子一级属性面板", [this] { 初始化弟子一级属性面板(); });
  operation("初始化弟子二级属性面板", [this] { 初始化弟子二级属性面板(); });
  operation("初始化弟子透击属性面板", [this] { 初始化弟子透击属性面板(); });
  operation("初始化弟子三才属性面板", [this] { 初始化弟子三才属性面板(); });
}

void 主页属性面板::打开弟子属性面板(int index) {
  const int id = 阵容数据::阵容ID数组.at(index);
  // A slot with an id below 1 holds no disciple, and tapping it leaves the panel as it was.
  if (id < 1) return;
  当前查看弟子_ = 新弟子数据C::根据唯一ID获取弟子(id);
  if (!当前查看弟子_) return;

  node().show();
  node().image("怪物图").set(GameConfig::get弟子图(id));
  node().text("怪物名字").set(当前查看弟子_->弟子名字());
  // This value comes from the configuration by id, unlike the tabs' values, which come from the
  // disciple's record.
  node().text("敏捷").set(GameConfig::get弟子元Data(id).敏捷);
  初始化弟子一级属性面板();
}

void 主页属性面板::切换分页(std::string_view 分页) {
  // One prefix names both the page and its button: 二级 shows 二级属性面板 and lights 二级属性按钮.
  for (const std::string 名字 : {"一级", "二级", "透击", "三才"}) {
    node().descendant(名字 + "属性面板").show(名字 == 分页);
    node().button(名字 + "属性按钮").setLook("selected", 名字 == 分页);
  }
}

void 主页属性面板::初始化弟子一级属性面板() {
  切换分页("一级");
  node().text("T面板血量").set(当前查看弟子_->面板血量);
  node().text("T面板攻击").set(当前查看弟子_->面板攻击);
  node().text("T面板防御").set(当前查看弟子_->面板防御);
  node().text("T面板法力").set(当前查看弟子_->面板内力);
}

void 主页属性面板::初始化弟子二级属性面板() {
  切换分页("二级");
  node().text("T面板暴击").set(当前查看弟子_->面板暴击);
  node().text("T面板防暴").set(当前查看弟子_->面板防暴);
  node().text("T面板格挡").set(当前查看弟子_->面板格挡);
  node().text("T面板破招").set(当前查看弟子_->面板破招);
  node().text("T面板命中").set(当前查看弟子_->面板命中);
  node().text("T面板闪避").set(当前查看弟子_->面板闪避);
}

// The server reports no values for this tab or the next.
void 主页属性面板::初始化弟子透击属性面板() {
  切换分页("透击");
  for (const auto* 名字 : {"T攻透", "T耐攻透", "T防透", "T耐防透", "T法透", "T耐法透"}) node().text(名字).set(0);
}

void 主页属性面板::初始化弟子三才属性面板() {
  切换分页("三才");
  for (const auto* 名字 : {"T天攻", "T天防", "T地攻", "T地防", "T海攻", "T海防"}) node().text(名字).set(0);
}
