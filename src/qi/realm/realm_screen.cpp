/*
 * Runs the realm training page: starting, following progress, collecting power points, raising the
 * realm and breathing exercises by a long press. Nearly every action ends by repainting the whole
 * page from the training state, which picks one of three layouts: full, running or not started.
 * The breathing point is a separate component that only times the touch and reports to the page
 * through its instance, so the page must have been created before the point is used.
 */
#include "qi/realm/realm_screen.h"

#include <algorithm>

#include "activities/hub/hub_store.h"
#include "core/util/math_tools.h"
#include "qi/realm/realm_store.h"
#include "shell/player/resources.h"

using namespace 境界修炼;

namespace {

constexpr std::array 加成文本{"T血量加成", "T攻击加成", "T防御加成", "T内力加成", "T暴击加成",
                              "T防暴加成", "T命中加成", "T闪避加成", "T格挡加成", "T破招加成"};

constexpr engine::Seconds 进度刷新间隔 = 30s;
constexpr engine::Seconds 吐纳步长 = 0.1s;
constexpr float 吐纳每步 = 0.08f;

}  // namespace

void 新练功C::created() {
  UI基类::created();
  instance = this;
}

void 新练功C::数据填充() {
  向服务器读取资源信息();
  初始化页面();
}

void 新练功C::fixedStep() {
  if (奇遇状态::奇遇资源加载中 || 练功状态 != 练功中) return;
  // The step returns until the interval has run out, so progress is worked out every 30 seconds
  // and not on each step.
  if (进度刷新time > 0s) 进度刷新time -= engine::time::fixedStep;
  if (进度刷新time > 0s) return;
  if (当前进度 < 升级所需进度) {
    计算当前进度();
    初始化页面();
  } else {
    练功状态 = 进度已满;
  }
  进度刷新time = 进度刷新间隔;
}

void 新练功C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "练功按钮") 练功();
  else if (name == "提升境界按钮") 提升境界();
  else if (name == "收取功力按钮") 收取功力();
}

void 新练功C::初始化页面() {
  text("T库存功力").set(资源管理器::功力num);
  if (练功状态 == 进度已满) {
    填充已开启页面(false);
    // A read of a full training carries no progress, and the raise must not wait for it.
    当前进度 = 升级所需进度;
    填充进度();
    text("T进度百分比").set("进度:100%");
  } else if (练功状态 == 练功中) {
    填充已开启页面(true);
    // A true result repaints from the top, so that the layout follows whatever state the
    // calculation left behind.
    if (计算当前进度()) 初始化页面();
    填充进度();
    const float 比例 = 升级所需进度 > 0 ? static_cast<float>(当前进度) / static_cast<float>(升级所需进度) : 0.f;
    text("T进度百分比").set("进度:{}%", engine::toInt(比例 * 100.f));
    text("T吐纳次数").set("{}/{}", 当前等级吐纳次数, 吐纳次数上限);
  } else {
    panel("开始练功").show();
    收起面板("已开启练功页面");
    button("练功按钮").setEnabled(true);
  }

  // The count is kept for the collect and raise buttons, which test it without asking again.
  可收取功力个数 = 境界修炼::可收取功力个数();
  if (可收取功力个数 >= 1) 开启功力点();
  button("收取功力按钮").show(可收取功力个数 > 0);
}

void 新练功C::填充已开启页面(bool 可吐纳) {
  panel("开始练功").hide();
  button("练功按钮").setEnabled(false);
  button("吐纳按钮").show(可吐纳);
  button("提升境界按钮").show(!可吐纳);
  panel("已开启练功页面").show();
  for (int i = 0; i < engine::count(加成文本); ++i) text(加成文本.at(i)).set(加成ary.at(i));
  text("T当前境界").set(获取境界名(练功大境界, 练功前中后期, 练功等级));
  升级所需进度 = 获取升级所需进度(练功大境界, 练功前中后期, 练功等级);
}

void 新练功C::填充进度() const {
  text("T进度").set("{}/{}", 当前进度, 升级所需进度);
  image("进度条").setFill(升级所需进度 > 0 ? static_cast<float>(当前进度) / static_cast<float>(升级所需进度) : 0.f);
}

// The points already shown stay where they are; new ones appear at random places.
void 新练功C::开启功力点() const {
  const auto 功力点 = panel("功力点父物体").children();
  const auto 已显示 = [&] { return std::ranges::count_if(功力点, [](const Node& 点) { return 点.shown(); }); };
  // With too many points showing, all are hidden and the right number is drawn afresh.
  if (已显示() > 可收取功力个数) 关闭所有功力点();
  // Capped at the number of nodes, without which the loop could never reach its target. A draw
  // that hits a visible point changes nothing and is simply repeated.
  const auto 目标 = std::min<std::ptrdiff_t>(可收取功力个数, std::ssize(功力点));
  while (已显示() < 目标) {
    const auto& 点 = 功力点.at(QRTM::数学工具::通用随机数(0, engine::count(功力点)));
    if (!点.shown()) 点.show();
  }
}

void 新练功C::关闭所有功力点() const {
  for (const auto& 点 : panel("功力点父物体").children()) 点.hide();
}

void 新练功C::练功() {
  if (练功状态 == 练功中) {
    toast("练功已开启，无法重复进行!");
    return 初始化页面();
  }
  if (开始练功接口()) 初始化页面();
}

void 新练功C::提升境界() {
  // Both tests use figures from the last repaint. Waiting power points must be collected before
  // the realm can rise.
  if (当前进度 < 升级所需进度) return toast("提升境界所需进度不足");
  if (可收取功力个数 >= 1) return toast("请先收取功力点");
  if (提升境界接口()) 初始化页面();
}

void 新练功C::收取功力() {
  if (可收取功力个数 <= 0) {
    toast("待收取功力不足，无法收取");
    return 初始化页面();
  }
  if (!收取功力接口()) return;
  关闭所有功力点();
  初始化页面();
}

bool 新练功C::吐纳被拒() {
  if (当前进度 >= 升级所需进度) {
    toast("已达到当前境界上限");
    初始化页面();
    return true;
  }
  if (当前等级吐纳次数 >= 吐纳次数上限) {
    toast("剩余吐纳次数不足");
    return true;
  }
  return false;
}

void 新练功C::长按吐纳() {
  if (吐纳被拒()) return;
  if (吐纳按钮进度 < 1.f) {
    吐纳按钮进度 += 吐纳每步;
    image("吐纳长按进度").setFill(吐纳按钮进度);
  }
}

void 新练功C::结束长按吐纳() {
  // Only a full gauge sends the request; an earlier release just empties it.
  if (吐纳按钮进度 >= 1.f) {
    if (吐纳被拒()) return;  // The gauge stays full for the next release.
    if (吐纳接口()) 初始化页面();
  }
  吐纳按钮进度 = 0;
  image("吐纳长按进度").setFill(0);
}

void 练功吐纳Point::created() {
  node().on(engine::Touch::Down, [this](const engine::TouchEvent&) {
    timePressStarted = engine::time::game();
    isPointerDown = true;
  });
  // Sliding off stops the filling but leaves the gauge as it is; only a release settles it.
  node().on(engine::Touch::Exit, [this](const engine::TouchEvent&) { isPointerDown = false; });
  node().on(engine::Touch::Up, [this](const engine::TouchEvent&) {
    isPointerDown = false;
    新练功C::instance->结束长按吐纳();
  });
}

void 练功吐纳Point::frame() {
  if (!isPointerDown || engine::time::game() - timePressStarted < 吐纳步长) return;
  // Restarting the clock gives one step per interval, and a long frame still counts as one step.
  timePressStarted = engine::time::game();
  新练功C::instance->长按吐纳();
}
