/*
 * Draws the sign-in calendar, the chest bar and the buttons from the store, and turns presses into
 * requests. 数据填充 pulls the state if needed and then redraws everything, so the sign and make-up
 * handlers simply call it again after a success. Making up a day goes through a confirmation
 * panel, and the price is checked only when that is confirmed.
 */
#include "activities/sign_in/sign_in_screen.h"

#include "activities/sign_in/sign_in_requests.h"
#include "activities/sign_in/sign_in_store.h"
#include "core/rewards/reward_preview.h"
#include "core/ui/atlas.h"
#include "shell/home/home_screen.h"
#include "shell/player/resources.h"

using namespace 签到数据;

namespace {

constexpr int 日期格数 = 30;

// The pictures of 图集C::已签到.
enum 日期状态 { 已签, 未到, 漏签 };

日期状态 状态(int 位置) {
  // Days before today come from the history, which must hold at least 签到第几日 entries, since at()
  // throws past its end.
  if (位置 < 签到第几日) return 今日前的签到情况.at(位置) == 1 ? 已签 : 漏签;
  // Today while unsigned and all later days share 未到; 刷新日期格 tells them apart by position.
  return 位置 == 签到第几日 && 今日签到情况 != 0 ? 已签 : 未到;
}

// The chests, at 2, 5, 10, 17 and 26 days, stand about evenly along the bar.
float 累计进度(float n) {
  // Each stretch has its own slope: 2 days give about 0.077, 5 give 0.298, 10 give 0.5, 17 give
  // 0.724 and 26 give 1. So 7 days give (7 - 5) * 0.042 + 0.29 = 0.374.
  if (n <= 2) return n / 26;
  if (n <= 5) return (n - 2) * 0.074f + 0.076f;
  if (n <= 10) return (n - 5) * 0.042f + 0.29f;
  if (n <= 17) return (n - 10) * 0.032f + 0.5f;
  return (n - 17) * 0.03f + 0.73f;
}

}  // namespace

void 签到UI::created() {
  UI基类::created();
  operation("点击宝箱方法", [this](int 序号) { 点击宝箱方法(序号); });
  operation("点击豪华签到方法", [this] { 点击豪华签到方法(); });
}

void 签到UI::数据填充() {
  进入页面();
  for (int 位置 = 0; 位置 < 日期格数; ++位置) 刷新日期格(位置);
  button("签到按钮").show(今日签到情况 != 1);
  // Making up a day is offered only after today is signed, so the two buttons never show together.
  button("补签按钮").show(今日签到情况 == 1 && 有可补签的日期());
  刷新累计签到();

  // The luxury sign-in is not on offer.
  button("豪华签到按钮").child(1).show(豪华签到情况 != 1);
  button("豪华签到按钮").hide();
}

// The state is pulled once a day; what is held already serves when that fails.
void 签到UI::进入页面() { 拉取签到服务器数据(); }

void 签到UI::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "签到按钮") 点击签到按钮();
  else if (name == "补签按钮") 点击补签按钮();
  else if (name == "确认补签按钮") 确认补签方法();
  else if (name == "取消补签按钮") panel("确认补签页面").hide();
  else if (name == "豪华签到按钮") 点击豪华签到方法();
  else if (name == "确认豪华签到按钮") 点击确认豪华签到方法();
  else if (name == "关闭豪华签到页面") panel("豪华签到页面").hide();
  else if (name == "关闭奖励展示页面") panel("奖励展示页面").hide();
  else if (name == "查看金色真气碎片说明按钮") panel("金色真气碎片说明详情").show();
  else if (name == "关闭金色真气碎片说明详情按钮") panel("金色真气碎片说明详情").hide();
}

void 签到UI::刷新日期格(int 位置) const {
  const auto 格 = image(fmt::format("sign_inday{}", 位置));
  const auto 此日 = 状态(位置);
  const bool 待签 = 此日 == 未到 && 位置 == 签到第几日;
  // The make-up day is marked only once today is signed, matching the make-up button, so at most
  // one cell is marked at a time.
  const bool 待补 = 此日 == 漏签 && 今日签到情况 == 1 && 位置 == 补签日;
  // The enum's value is the picture's index, so the order of 日期状态 must follow the atlas.
  格.set(图集C::已签到.at(此日));
  格.child(0).show(此日 != 已签);
  格.child(1).show(待签 || 待补);
  格.child("已签").show(此日 == 已签);
}

void 签到UI::刷新累计签到() const {
  // The chest images are named from 1, while the array starts at 0.
  for (int k = 1; const int 情况 : 累计宝箱情况) image(fmt::format("累计宝箱{}", k++)).child(0).show(情况 == 1);
  slider("累计宝箱进度").set(累计进度(static_cast<float>(累计签到次数)));
  text("T累计签到次数").set("已累计签到{}次", 累计签到次数);
}

void 签到UI::点击签到按钮() {
  if (今日签到情况 != 0) return toast("今日已签到");
  if (!请求签到()) return;
  // Normally this sends no further request, because the day's pull is already recorded; it redraws
  // what the reply changed in the store.
  数据填充();
  主页面C::instance->刷新界面红点(true);
}

void 签到UI::点击补签按钮() const {
  if (有可补签的日期()) panel("确认补签页面").show();
  else toast("没有需要补签的日期");
}

void 签到UI::确认补签方法() {
  if (!资源管理器::判断金叶子与元宝是否满足(补签花费)) return toast("灵石不足");
  if (!请求补签()) return;
  // A refused request or a lack of funds returns earlier and leaves the panel open for another
  // try.
  panel("确认补签页面").hide();
  数据填充();
}

void 签到UI::点击豪华签到方法() const { panel("豪华签到页面").show(); }

void 签到UI::点击确认豪华签到方法() const {
  if (豪华签到情况 == 1) toast("今日已签到");
  else if (请求豪华签到()) button("豪华签到按钮").child(1).hide();
}

void 签到UI::点击宝箱方法(int 宝箱序号) const {
  // 宝箱序号 counts from 0, as the keys of both tables do, and at() throws on a number they lack.
  显示奖励预览(*this, (is首月 == 1 ? 首月签到累计奖励Dic : 签到累计奖励Dic).at(宝箱序号), "数量：");
}
