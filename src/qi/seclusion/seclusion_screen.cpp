/*
 * Takes one disciple through seclusion: choosing, counting down, and coming out on time or early
 * for a price. The fields hold the server's last answer or the entry just made, and 刷新页面数据 draws
 * from them. fixedStep runs the countdown until 闭关结束 is set, and both ways out end in 出关接口.
 */
#include "qi/seclusion/seclusion_screen.h"

#include <array>

#include "activities/hub/hub_store.h"
#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "core/util/math_tools.h"
#include "data/constants.h"
#include "data/disciple_table.h"
#include "disciples/disciple_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace {

// The icon of an attribute is the qi bonus icon of type index + 5.
constexpr int 首个二级属性图 = 4;

int 属性加成(int 属性序号) {
  using namespace GameConfig;
  // Indexed by 属性序号 in the order 暴击, 防暴, 命中, 闪避, 格挡, 破招, so 0, 3 and 4 take the first constant.
  constexpr std::array<bool, 6> 暴击闪避格挡{true, false, false, true, true, false};
  return 暴击闪避格挡.at(属性序号) ? 弟子每级闭关增加的二级属性值_暴击_闪避_格挡
                                   : 弟子每级闭关增加的二级属性值_防暴_命中_破招;
}

std::string 武功解锁文字(int 闭关等级) {
  switch (闭关等级) {
    case 1: return "武功效果(二成)";
    case 2: return "武功效果(五成)";
    case 3: return "武功效果(七成)";
    default: return "武功效果(十成)";
  }
}

}  // namespace

void 闭关C::created() {
  UI基类::created();
  observe(*this, "选择闭关弟子", [this](int 序号) { 选择闭关弟子(序号); });
}

void 闭关C::数据填充() {
  if (首次进入读取资源) 向服务器读取资源信息();
  刷新页面数据();
}

void 闭关C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "闭关按钮") panel("选择闭关弟子页面").show();
  else if (name == "退出选择闭关弟子页面") panel("选择闭关弟子页面").hide();
  else if (name == "破关按钮") 打开破关页面();
  else if (name == "退出破关页面") panel("破关页面").hide();
  else if (name == "确认破关") 确认破关();
  else if (name == "出关按钮") 出关接口();
  else if (name == "关闭出关按钮") panel("出关页面").hide();
  else if (name == "查看闭关说明按钮") panel("闭关说明详情").show();
  else if (name == "关闭闭关说明详情按钮") panel("闭关说明详情").hide();
}

// The hub's tabs wait while this runs, however it ends.
void 闭关C::向服务器读取资源信息() {
  const 奇遇状态::加载期间 加载;
  const auto 状态 = 闭关数据::向服务器读取资源信息();
  if (!状态) return;
  碎片 = 状态->碎片;
  当前闭关弟子id = 状态->当前闭关弟子id;
  闭关开始时间戳 = 状态->闭关开始时间戳;
  // A disciple whose time is already up still starts as unfinished here; the next fixedStep finds
  // that out and swaps the buttons.
  闭关结束 = 当前闭关弟子id < 1;
}

void 闭关C::刷新页面数据() const {
  const bool 有弟子 = 当前闭关弟子id >= 1;
  const auto 品质图 = image("闭关品质图");
  品质图.show(有弟子);
  panel("卷轴").show(有弟子);
  button("闭关按钮").show(!有弟子);
  button("出关按钮").show(有弟子 && 闭关结束);
  button("破关按钮").show(有弟子 && !闭关结束);
  if (有弟子) {
    品质图.get<通用品质图显示>().初始化(通用品质图显示::弟子, 当前闭关弟子id);
    text("T闭关弟子").set(GameConfig::get弟子元Data(当前闭关弟子id).名字);
  } else {
    text("T闭关弟子").set("");
    text("T闭关倒计时").set("");
    text("T闭关状态").set("");
    image("闭关进度").setFill(0);
  }
  text("T闭关卷轴").set(背包config::获取道具数量(闭关数据::闭关卷轴ID));
  text("T碎片").set(碎片);
}

void 闭关C::fixedStep() {
  if (当前闭关弟子id >= 1 && !闭关结束) 刷新倒计时();
}

// With 75000 of the 79200 seconds gone, 4200 remain: the label reads 1:10:0 and the bar, which
// drains, stands at about 0.05. The hours stay in a field because 破关价格 charges by them.
void 闭关C::刷新倒计时() {
  const auto 已过 = QRTM::数学工具::获取系统时间戳() - 闭关开始时间戳;
  if (已过 < 闭关数据::闭关时间) {
    const auto 剩余 = 闭关数据::闭关时间 - 已过;
    闭关剩余小时 = static_cast<int>(剩余 / 3600);
    闭关剩余分钟 = static_cast<int>(剩余 % 3600 / 60);
    闭关剩余秒 = static_cast<int>(剩余 % 60);
    text("T闭关状态").set("闭关中");
    text("T闭关倒计时").set("{}:{}:{}", 闭关剩余小时, 闭关剩余分钟, 闭关剩余秒);
    image("闭关进度").setFill(static_cast<float>(剩余) / static_cast<float>(闭关数据::闭关时间));
    return;
  }
  // Setting this stops fixedStep from calling here again, so the finished state is drawn once.
  闭关结束 = true;
  text("T闭关状态").set("闭关完成");
  button("出关按钮").show();
  button("破关按钮").hide();
  image("闭关进度").setFill(0);
  text("T闭关倒计时").set("");
}

void 闭关C::选择闭关弟子(int 序号) {
  const auto 弟子 = 新弟子数据C::根据ID获取弟子(序号);
  if (!弟子) return;
  选择闭关弟子id = 弟子->唯一ID;
  // Checked before the request, so a shortage of scrolls costs no round trip.
  if (背包config::获取道具数量(闭关数据::闭关卷轴ID) < 闭关数据::所需闭关卷轴(弟子->唯一ID, 弟子->闭关等级))
    return toast("闭关卷轴不足");
  if (!闭关数据::闭关接口(选择闭关弟子id)) return;
  panel("选择闭关弟子页面").hide();
  当前闭关弟子id = 选择闭关弟子id;
  // The entry answer brings only the scroll count, so the start is taken from the local corrected
  // clock.
  闭关开始时间戳 = QRTM::数学工具::获取系统时间戳();
  闭关结束 = false;
  刷新页面数据();
  // Fills in the remaining time at once, so that the price of breaking off does not rest on the
  // hours of an earlier seclusion.
  刷新倒计时();
}

int 闭关C::破关价格() const { return 闭关数据::计算破关所需元宝(闭关剩余小时); }

void 闭关C::打开破关页面() const {
  panel("破关页面").show();
  text("T破关").set("是否使用{}灵石，立即消除闭关冷却时间？", 破关价格());
}

// Only checks that the price can be paid. The new balances arrive with the answer in 出关接口.
void 闭关C::确认破关() {
  if (!资源管理器::判断金叶子与元宝是否满足(破关价格())) return toast("灵石不足");
  出关接口();
}

void 闭关C::出关接口() {
  const auto 结果 = 闭关数据::出关接口(当前闭关弟子id);
  if (!结果) return;
  toast("闭关成功!");
  // Cleared before 刷新页面数据, which then draws the empty tab; it also keeps fixedStep from counting
  // on after an early exit.
  当前闭关弟子id = 0;
  收起面板("破关页面");
  显示出关结果(*结果);
  刷新页面数据();
  奇遇状态::熄灭红点(奇遇状态::闭关红点);
}

void 闭关C::显示出关结果(const 闭关数据::出关结果& 结果) const {
  panel("出关页面").show();
  text("T当前闭关重数").set("闭关重数:{}", 结果.闭关等级);
  // 属性序号 3, 闪避, takes entry 4 + 3 = 7.
  image("闭关属性").set(图集C::真气加成图.at(首个二级属性图 + 结果.属性序号));
  text("T闭关属性加成").set("+{}", 属性加成(结果.属性序号));
  text("T武功解锁成").set(武功解锁文字(结果.闭关等级));
}
