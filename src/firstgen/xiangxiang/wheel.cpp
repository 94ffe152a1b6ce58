#include "firstgen/xiangxiang/wheel.h"

#include <array>

#include <fmt/core.h>

#include "core/ui/older/tip.h"
#include "engine/picture.h"
#include "engine/random.h"

using namespace std::chrono_literals;

namespace {

constexpr int 格数 = 8;
constexpr engine::Color 暗{0, 1, 0, 1};
constexpr engine::Color 亮{1, 1, 1, 1};
// Each wheel's segment icon, by type.
const std::array<std::string, 2> 转盘图{"icon/pill", "icon/biceps"};

}  // namespace

// The model.

void xiangxiangModel::created() { instance = this; }

xiangxiangModel& xiangxiangModel::准备() {
  if (!已抽取) {
    已抽取 = true;
    随机培养丹();
    随机功力();
  }
  return *this;
}

std::vector<int> xiangxiangModel::八个数量() {
  std::vector<int> 数量;
  for (int i = 0; i < 格数; ++i) 数量.push_back(engine::random().range(1, 9));
  return 数量;
}

void xiangxiangModel::随机培养丹() {
  准备();
  培养丹转盘List = 八个数量();
}

void xiangxiangModel::随机功力() {
  准备();
  功力转盘List = 八个数量();
}

void xiangxiangModel::按照类型随机(int 类型) {
  if (类型 == 0) 随机培养丹();
  else if (类型 == 1) 随机功力();
}

std::vector<int> xiangxiangModel::根据类型返回数据(int 类型) {
  准备();
  if (类型 == 0) return 培养丹转盘List;
  if (类型 == 1) return 功力转盘List;
  return {};
}

std::string xiangxiangModel::根据类型返回当前次数显示(int 类型) const {
  if (类型 == 0) return fmt::format("{}/{}", 培养丹转盘次数, 培养丹转盘次数Max);
  if (类型 == 1) return fmt::format("{}/{}", 功力转盘次数, 功力转盘次数Max);
  return "";
}

bool xiangxiangModel::根据类型返回是否可转(int 类型) const {
  if (类型 == 0) return 培养丹转盘次数 < 培养丹转盘次数Max;
  if (类型 == 1) return 功力转盘次数 < 功力转盘次数Max;
  return false;
}

void xiangxiangModel::根据类型增加转盘次数(int 类型) {
  if (类型 == 0) add培养丹转盘次数();
  else if (类型 == 1) add功力转盘次数();
}

bool xiangxiangModel::use香囊(int num) {
  if (香囊 < num) return false;
  香囊 -= num;
  return true;
}

// The screen.

// The wheel waits to be built until the player first goes to it; it starts dark, as at each opening.
void 香香UIBase::created() {
  UIBase::created();
  node().whenPartsBuilt([this](const engine::Node& part) {
    if (part.name() == "积分转盘") 接上积分转盘(part);
  });
}

void 香香UIBase::接上积分转盘(const engine::Node& part) {
  积分转盘 = part;
  培养丹转盘 = 积分转盘.descendant("培养丹转盘");
  功力转盘 = 积分转盘.descendant("功力转盘");
  转盘 = 积分转盘.descendant("转盘");
  全部变暗();
}

void 香香UIBase::初始化() {
  if (!积分转盘) return;
  积分转盘.hide();
  全部变暗();
}

void 香香UIBase::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_积分转盘") {
    // Reopened during a spin, the panel keeps the wheel that spins: its faces are the ones the prize is read from.
    if (!积分转盘) 部分("积分转盘");
    积分转盘.show();
    if (!is开转) 显示培养丹转盘();
  } else if (name == "BTN_关闭积分转盘") {
    积分转盘.hide();
  } else if (name == "BTN_积分功力") {
    if (!is开转 && !功力转盘.shown()) 显示功力转盘();
  } else if (name == "BTN_积分培养丹") {
    if (!is开转 && !培养丹转盘.shown()) 显示培养丹转盘();
  } else if (name == "BTN_转转盘") {
    转转盘();
  }
  UIBase::点击按钮(btn);
}

// The tab of the wheel shown is drawn over the other.
void 香香UIBase::显示培养丹转盘() {
  培养丹转盘.show();
  功力转盘.hide();
  button("BTN_积分培养丹").raise();
  button("BTN_积分功力").setSiblingIndex(2);
  button("BTN_积分培养丹").setLook("selected", true);
  button("BTN_积分功力").setLook("selected", false);
  转盘.setParent(培养丹转盘);
  当前转盘 = 0;
  绘制转盘(0);
  刷新次数(0);
}

void 香香UIBase::显示功力转盘() {
  功力转盘.show();
  培养丹转盘.hide();
  button("BTN_积分培养丹").setSiblingIndex(2);
  button("BTN_积分功力").raise();
  button("BTN_积分培养丹").setLook("selected", false);
  button("BTN_积分功力").setLook("selected", true);
  转盘.setParent(功力转盘);
  当前转盘 = 1;
  绘制转盘(1);
  刷新次数(1);
}

void 香香UIBase::绘制转盘(int 类型) {
  const auto 数量 = xiangxiangModel::instance->根据类型返回数据(类型);
  for (int i = 0; i < engine::count(数量) && i < 转盘.childCount(); ++i) {
    const auto 图标 = 转盘.child(i).child(0);
    图标.image().set(engine::findPicture(转盘图.at(类型)));
    图标.child(0).text().set("╳{}", 数量.at(i));
  }
}

void 香香UIBase::刷新次数(int 类型) {
  text("TEXT_转盘今日次数").set(xiangxiangModel::instance->根据类型返回当前次数显示(类型));
}

void 香香UIBase::全部变暗() {
  for (int i = 0; i < 格数; ++i) 转盘.child(i).image().setTint(暗);
}

void 香香UIBase::点亮(int 格) {
  全部变暗();
  转盘.child(格).image().setTint(亮);
}

void 香香UIBase::转转盘() {
  const int t = 当前转盘;
  if (t != 0 && t != 1) return;
  auto& model = *xiangxiangModel::instance;
  if (!model.根据类型返回是否可转(t) || is开转) return;
  is开转 = true;
  model.根据类型增加转盘次数(t);
  刷新次数(t);
  转动类型 = t;
  已宣布 = false;
  转动中奖格 = engine::random().range(0, 格数);
  start(转动(t, 转动中奖格));
}

// Four laps, each slower than the last, then on from segment 0 to the winner, which blinks twice.
engine::Routine 香香UIBase::转动(int 类型, int 中奖格) {
  constexpr std::array<engine::Seconds, 4> 每圈{0.05s, 0.05s, 0.1s, 0.2s};
  转盘.child(0).image().setTint(亮);
  bool 第一步 = true;
  for (const auto 停留 : 每圈) {
    for (int i = 0; i < 格数; ++i) {
      if (!第一步) 点亮(i);
      第一步 = false;
      co_await 停留;
    }
  }
  for (int i = 0; i <= 中奖格; ++i) {
    点亮(i);
    if (i < 中奖格) co_await 0.2s;
  }
  const auto 中奖 = 转盘.child(中奖格).image();
  co_await 0.1s;
  中奖.setTint(暗);
  co_await 0.1s;
  中奖.setTint(亮);
  co_await 0.1s;
  中奖.setTint(暗);
  co_await 0.1s;
  中奖.setTint(亮);
  宣布奖励();
  co_await 1s;
  xiangxiangModel::instance->按照类型随机(类型);
  结束转动();
}

void 香香UIBase::宣布奖励() {
  const int 数量 = xiangxiangModel::instance->根据类型返回数据(转动类型).at(转动中奖格);
  UI提示C::instance->UI通用提示(1s,
                                转动类型 == 0 ? fmt::format("获得培养丹╳{}", 数量) : fmt::format("获得功力╳{}", 数量));
  已宣布 = true;
}

void 香香UIBase::结束转动() {
  绘制转盘(转动类型);
  全部变暗();
  is开转 = false;
}

// A spin cut short by hiding the screen ends at once: its prize is announced if the highlight had not got there, and
// the wheel is drawn afresh and unlocked.
void 香香UIBase::disabled() {
  if (!is开转) return;
  if (!已宣布) 宣布奖励();
  xiangxiangModel::instance->按照类型随机(转动类型);
  结束转动();
}
