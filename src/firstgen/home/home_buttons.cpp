/*
 * Fills the static page list when the component is created, turns it into list rows on request,
 * and answers two developer keys. Until created has run, the list gives no rows.
 */
#include "firstgen/home/home_buttons.h"

#include "engine/controls.h"
#include "firstgen/disciples/old_store.h"

namespace {

const std::vector<主页data> 主页按钮{
    {1, "阵容"}, {2, "江湖"}, {3, "历炼"}, {4, "奇遇"}, {5, "寻访"}, {6, "论剑"}, {7, "联盟"},
};

}  // namespace

void 主页管理器::created() {
  instance = this;
  主页按钮数据();
}

void 主页管理器::主页按钮数据() { 主页按钮List.insert(主页按钮List.end(), 主页按钮.begin(), 主页按钮.end()); }

std::vector<ScrollData> 主页管理器::转化主页按钮list() {
  std::vector<ScrollData> rows;
  for (const auto& 按钮 : 主页按钮List) rows.push_back({按钮.id, {按钮.页面名字}, {engine::Picture{}}});
  return rows;
}

// The main keyboard's digits; the keypad's are the home screen's own.
void 主页管理器::keyPressed(std::string_view key) {
  // Digits typed into a text field must not change the disciples.
  if (engine::Input::typing()) return;
  if (key == "1") 弟子Model::测试所有弟子增加经验();
  else if (key == "2") 弟子Model::add弟子魂魄(1001, 10);
}
