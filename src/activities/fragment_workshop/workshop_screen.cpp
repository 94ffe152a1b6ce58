/*
 * Drives the workshop page: fills the offer list, turns button names into actions and redraws from
 * the static state in 碎片坊数据. Exchanges, refreshes and raised stakes are checked against the
 * client's own figures first, then sent through 碎片坊请求. When a request reports success its handler
 * has already booked the result, so the screen only has to redraw. 初始化页面 also works out the price
 * that 刷新方法 tests, so it has to follow each change to the refresh counters.
 */
#include "activities/fragment_workshop/workshop_screen.h"

#include <algorithm>
#include <array>

#include "activities/fragment_workshop/workshop_store.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "data/qi_table.h"
#include "monetisation/ads/rewarded_ads.h"
#include "qi/qi_store.h"
#include "shell/player/resources.h"

using namespace 碎片坊请求;
using 坊 = 碎片坊数据;

namespace {

constexpr int 免费刷新次数 = 5, 广告后免费刷新次数 = 10;
constexpr int 满怒气 = 10;
constexpr int 杠杆上限 = 2, 杠杆价格 = 1000;
constexpr int 刷新广告 = 15;

constexpr std::array 出拳按钮{"出锤按钮", "出剪按钮", "出包按钮"};

// Whatever is neither 锤 nor 剪 is shown as 包.
std::string 出拳文字转化(int 出拳) { return 出拳 == 锤 ? "锤" : 出拳 == 剪 ? "剪" : "包"; }

// 100 for the first two paid refreshes of the day, 100 more for every two after, and never above 1200.
int 刷新价格(int 元宝刷新次数) { return std::min(100 + 100 * (元宝刷新次数 / 2), 1200); }

}  // namespace

void 碎片坊C::数据填充() {
  GameMainData::碎片坊初始化数据();
  真气数据::需要读取真气碎片列表.refresh(真气数据::向服务器读取真气碎片列表);
  // Set before 初始化页面, which subtracts the refreshes already used from this limit.
  刷新次数上限 = 坊::碎片坊增加免费次数 == 1 ? 广告后免费刷新次数 : 免费刷新次数;
  list().刷新页面();
  初始化页面();
}

void 碎片坊C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "刷新按钮") 刷新方法();
  else if (name == "增加次数按钮") panel("增加次数页面").show();
  else if (name == "关闭增加次数按钮") panel("增加次数页面").hide();
  else if (name == "看广告按钮") 奖励C::调用奖励([this] { 广告看完返回(); }, 刷新广告);
  else if (name == "查看碎片坊规则") panel("碎片坊规则说明").show();
  else if (name == "关闭碎片坊详情按钮") panel("碎片坊规则说明").hide();
  else if (name == "出锤按钮") 选择出拳(锤);
  else if (name == "出剪按钮") 选择出拳(剪);
  else if (name == "出包按钮") 选择出拳(包);
  else if (name == "确认出拳按钮") 确认出拳方法();
  else if (name == "增加杠杆按钮") 增加杠杆方法();
  else if (name == "确认猜拳结果按钮") {
    panel("猜拳结果页面").hide();
    初始化玲珑王猜拳页面();
  }
}

void 碎片坊C::操作数据源单行(int ID, int 操作序号) {
  UI基类::操作数据源单行(ID, 操作序号);
  if (操作序号 != 0) return;
  // The row is kept so that 兑换碎片方法 can test it and the reply handler can mark it as bought in
  // place.
  兑换Data = GameMainData::行<坊>(ID);
  兑换碎片方法();
}

void 碎片坊C::初始化页面() {
  text("T今日免费次数").set(刷新次数上限 - 坊::今日已免费刷新次数);
  if (坊::今日已免费刷新次数 < 刷新次数上限) {
    text("T刷新文字").set("免费刷新");
    panel("元宝刷新").hide();
  } else {
    text("T刷新文字").set("刷新");
    panel("元宝刷新").show();
    // After 3 paid refreshes this is 100 + 100 * 1 = 200; the cap is reached at 22.
    元宝刷新所需 = 刷新价格(坊::元宝刷新次数);
    text("T刷新所需元宝").set(元宝刷新所需);
  }
  button("增加次数按钮").show(坊::碎片坊增加免费次数 != 1);
  // The cast keeps the fraction: anger 3 fills 0.3, where integer division would give 0.
  image("怒气进度").setFill(static_cast<float>(坊::怒气值) / 满怒气);
  text("T玲珑王怒气值").set("玲珑王怒气值:{}", 坊::怒气值);
  if (坊::玲珑王猜拳开启状态) 初始化玲珑王猜拳页面();
}

void 碎片坊C::初始化玲珑王猜拳页面() {
  if (!坊::玲珑王猜拳开启状态) return 收起面板("玲珑王猜拳页面");  // built the first time he appears
  panel("玲珑王猜拳页面").show();
  text("T怒气值").set("怒气值:{}", 坊::怒气值);
  // The stake is held from 0 to 2 and shown as 1 to 3.
  text("T杠杆倍率").set("当前倍率:{}", 坊::杠杆 + 1);
  当前选择出拳 = 锤;
  切换猜拳显示();
}

void 碎片坊C::切换猜拳显示() const {
  // The index is compared with the 出拳 value, so 出拳按钮 must keep the enum's order: 锤 0, 剪 1, 包 2.
  for (int i = 0; i < engine::count(出拳按钮); ++i) button(出拳按钮.at(i)).child(0).show(i == 当前选择出拳);
}

void 碎片坊C::选择出拳(int 出拳) {
  当前选择出拳 = 出拳;
  切换猜拳显示();
}

void 碎片坊C::兑换碎片方法() {
  if (兑换Data->购买情况 == 1) return toast("已兑换！无法重复兑换");
  if (真气数据::根据ID获取真气碎片数量(兑换Data->需求真气ID) < 兑换Data->需求数量())
    return toast("兑换所需碎片数量不足");
  // Both currencies count together: 60 元宝 and 40 金叶子 cover a price of 100.
  if (资源管理器::元宝 + 资源管理器::金叶子 < 兑换Data->需求元宝()) return toast("灵石不足");
  if (!向服务器发送兑换(*兑换Data)) return;
  toast("兑换成功!");
  list().刷新页面();
  初始化页面();
}

void 碎片坊C::刷新方法() {
  const bool 免费 = 坊::今日已免费刷新次数 < 刷新次数上限;
  if (!免费 && 资源管理器::元宝 + 资源管理器::金叶子 < 元宝刷新所需) return toast("灵石不足!");
  if (!刷新碎片坊接口()) return;
  // The refresh reply books only the new totals, so the offers are loaded again before anything is
  // drawn.
  GameMainData::碎片坊初始化数据();
  list().刷新页面();
  初始化页面();
}

void 碎片坊C::确认出拳方法() {
  if (坊::怒气值 < 满怒气) {
    坊::玲珑王猜拳开启状态 = false;
    panel("玲珑王猜拳页面").hide();
    return toast("玲珑王已息怒");
  }
  const auto 结果 = 确认出拳接口(当前选择出拳);
  if (!结果) return;

  panel("猜拳结果页面").show();
  text("T我方出拳").set(出拳文字转化(当前选择出拳));
  text("T玲珑王出拳").set(出拳文字转化(结果->玲珑王出拳));
  if (结果->结果 == 胜利 || 结果->结果 == 平局) {
    text("T猜拳结果").set(结果->结果 == 胜利 ? "胜利!" : "平局");
    text("T获得魂魄").set("玲珑王魂魄*{}", 结果->魂魄数量);
    text("T获得碎片").set("");
  } else if (结果->结果 == 失败) {
    text("T猜拳结果").set("失败!");
    text("T获得魂魄").set("");
    text("T获得碎片").set("{}(真气碎片) x1", 真气数据::查看元数据(结果->碎片ID).真气名字);
  }
  // Already the value from the reply. The game's own panel waits until the result is confirmed,
  // when 初始化玲珑王猜拳页面 redraws or closes it.
  text("T玲珑王怒气值").set("玲珑王怒气值:{}", 坊::怒气值);
  image("怒气进度").setFill(static_cast<float>(坊::怒气值) / 满怒气);
}

void 碎片坊C::增加杠杆方法() {
  if (坊::杠杆 >= 杠杆上限) return toast("杠杆倍率已达上限");
  if (资源管理器::元宝 + 资源管理器::金叶子 < 杠杆价格) return toast("灵石不足");
  if (增加杠杆接口()) text("T杠杆倍率").set("当前倍率:{}", 坊::杠杆 + 1);
}

void 碎片坊C::广告看完返回() {
  奖励C::看完广告接口(刷新广告, 0, [this](Reply reply) { 广告确认接口返回(std::move(reply)); });
}

void 碎片坊C::广告确认接口返回(Reply reply) {
  const auto 岚誉点 = 奖励C::读取岚誉点(reply);
  panel("增加次数页面").hide();
  坊::碎片坊增加免费次数 = 1;
  // Raised before the redraw: with 5 refreshes used, the free count goes from 0 to 5 and the
  // button turns free again.
  刷新次数上限 = 广告后免费刷新次数;
  初始化页面();
  奖励C::入账岚誉点(岚誉点);
}
