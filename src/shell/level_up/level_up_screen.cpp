/*
 * Grows into view, shows the new level with its reward and unlocked modules, and stores the level.
 * 初始化 keeps the level it is given and fills the page at once.
 */
#include "shell/level_up/level_up_screen.h"

#include <algorithm>

#include "shell/player/resources.h"

namespace {

constexpr std::array 阵容位解锁等级{2, 3, 5, 10, 15};

std::string 解锁提示(int 等级) {
  std::string 各模块;
  for (const auto& 名字 : Config大功能::根据等级返回当前能解锁的模块名字(等级)) 各模块 += "[" + 名字 + "]";
  return 各模块.empty() ? "" : "新玩法已解锁:\n" + 各模块;
}

}  // namespace

// Showing does not fill: a second fill would find no levels gained.
void 门派升级C::enabled() {
  node().setScale(0);
  node().scaleTo(1, engine::Seconds{0.2});
}

void 门派升级C::初始化(int ID) {
  最新等级 = ID;
  数据填充();
}

void 门派升级C::数据填充() {
  text("T门派等级").set("{}级", 最新等级);
  // Has to run before the store is updated: going from 3 to 5 shows 2 * 50 = 100, and afterwards
  // the difference would be 0.
  text("T元宝").set((最新等级 - 资源管理器::等级) * 每级元宝);
  资源管理器::更新门派等级(最新等级);
  if (std::ranges::count(阵容位解锁等级, 资源管理器::等级) > 0)
    UIManager::instance->弹窗提示慢("一个阵容位已解锁!请去[阵容]上阵");
  text("模块解锁").set(解锁提示(最新等级));
}

void 门派升级C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "领取按钮") 关闭页面();
}
