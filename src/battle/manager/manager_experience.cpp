// The lineup manager's choice of the six slots that gain battle experience.
#include "battle/manager/manager_screen.h"
#include "shell/player/resources.h"

namespace {

using namespace 阵容数据;
using namespace 阵容请求;

constexpr int 经验位数 = 6;
constexpr int 解锁所需岚誉点 = 20;
// Lineup slots count from 1 here because 0 marks an unused place in 经验位阵容序号.
constexpr int 出战起始序号 = 1;

// A lineup slot may be chosen even while it is empty.
bool 可选(int 序号) { return 序号 < 阳七星起始位置 || 七星有弟子(阳七星ID数组.at(序号 - 阳七星起始位置)); }

}  // namespace

void 阵容管理C::经验位按钮(const std::string& name) {
  if (name == "经验位选择按钮" && 经验位功能解锁情况 == 0) panel("经验位功能解锁面板").show();
  else if (name == "经验位选择按钮") 初始化经验位选择面板();
  else if (name == "确认解锁经验位按钮") 解锁经验位();
  else if (name == "全选上阵按钮") 全选经验位(出战起始序号);
  else if (name == "全选阳七星按钮") 全选经验位(阳七星起始位置);
  else if (name == "确认经验位选择按钮") 确认经验位选择();
}

void 阵容管理C::解锁经验位() const {
  if (资源管理器::广告积分 < 解锁所需岚誉点) return toast("岚誉点不足");
  if (解锁经验位功能接口() != 结果::成功) return toast("解锁经验位功能失败!");
  toast("功能解锁成功!");
  panel("经验位功能解锁面板").hide();
}

void 阵容管理C::初始化经验位选择面板() {
  panel("经验位选择面板").show();
  // Copies the saved codes up to the first 0: {1, 2, 10, 0, 0, 0} gives three, and a list without
  // a 0 gives all six.
  经验位选择临时list.assign(经验位阵容序号.begin(), std::ranges::find(经验位阵容序号, 0));
  显示经验位选择();
}

void 阵容管理C::经验位选择方法(int 序号) {
  if (!可选(序号)) return toast("选择位置未解锁或未上阵灵兽!");
  // Choosing a marked slot again removes it. The limit is tested only when nothing was removed, so
  // a slot can still be dropped once six are chosen.
  if (std::erase(经验位选择临时list, 序号) == 0) {
    if (engine::count(经验位选择临时list) >= 经验位数) return toast("最多选择六个获取经验位置");
    经验位选择临时list.push_back(序号);
  }
  显示经验位选择();
}

void 阵容管理C::全选经验位(int 起始序号) {
  经验位选择临时list.clear();
  // Stops at the first slot that cannot be chosen. From 1 it takes 1 to 6 and leaves out the
  // seventh; from 10, with code 12 empty, it takes only 10 and 11.
  for (int 序号 = 起始序号; 序号 < 起始序号 + 经验位数 && 可选(序号); ++序号) 经验位选择临时list.push_back(序号);
  显示经验位选择();
}

void 阵容管理C::显示经验位选择() const {
  // All marks are cleared first, so slots no longer chosen lose theirs.
  for (const auto& 位置 : panel("阵容选择父物体").children()) 位置.child(0).hide();
  for (const int 序号 : 经验位选择临时list) button(fmt::format("阵容序号{}", 序号)).child(0).show();
}

void 阵容管理C::确认经验位选择() const {
  // The other methods never let the list pass six, so exactly six codes are sent.
  if (engine::count(经验位选择临时list) < 经验位数) return toast("选择位置不能低于6个!");
  if (设置经验位接口(经验位选择临时list) != 结果::成功) return toast("设置经验位失败!");
  toast("经验位设置成功!");
  panel("经验位选择面板").hide();
}
