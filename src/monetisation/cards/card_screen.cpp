/*
 * Lays out the advertised rewards of both cards from the fixed table, and shows or hides the
 * buttons by the state in 月卡数据. Purchases go through 购买, claims through the store's functions, and
 * 初始化页面 repaints after either.
 */
#include "monetisation/cards/card_screen.h"

#include "monetisation/cards/card_store.h"
#include "monetisation/cards/card_table.h"
#include "monetisation/purchase/gifts.h"

using namespace 月卡数据;

void 月卡C::数据填充() {
  礼品::陈列(panel("小月卡每日奖励"), 月卡配置::月卡每日奖励);
  礼品::陈列(panel("小月卡激活奖励"), 月卡配置::月卡礼包);
  礼品::陈列(panel("终身卡每日奖励"), 月卡配置::终身卡每日奖励);
  礼品::陈列(panel("终身卡激活奖励"), 月卡配置::终身卡礼包);
  初始化页面();
}

void 月卡C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "激活小月卡按钮") 购买(商品::月卡);
  else if (name == "激活终身卡卡按钮") 购买(商品::终身卡);
  else if (name == "领取小月卡每日奖励按钮") 领取(领取每日月卡);
  else if (name == "领取小月卡激活奖励按钮") 领取(领取月卡礼包);
  else if (name == "领取终身卡每日奖励按钮") 领取(领取终身卡每日奖励);
  else if (name == "领取终身卡激活奖励按钮") 领取(领取终身卡激活奖励);
  else if (name == "查看月卡说明按钮") panel("月卡说明详情").show();
  else if (name == "关闭月卡说明详情按钮") panel("月卡说明详情").hide();
  else if (name == "查看大月卡说明按钮") panel("大月卡说明详情").show();
  else if (name == "关闭大月卡说明详情按钮") panel("大月卡说明详情").hide();
}

// Reads the store again before painting, since a claim changes only the claim flags and the cards'
// own state comes from a read. If the read fails, the earlier state is painted.
void 月卡C::赞助归来() {
  向服务器读取资源();
  初始化页面();
}

// The claim functions return nothing, so the page is repainted whether or not the claim went
// through.
void 月卡C::领取(void (*领取方法)()) {
  领取方法();
  初始化页面();
}

void 月卡C::初始化页面() {
  const bool 有月卡 = 月卡剩余天数 > 0;
  text("T月卡剩余时间").set(有月卡 ? fmt::format("月卡剩余:{}天", 月卡剩余天数) : "");
  button("激活小月卡按钮").show(!有月卡);
  // With 12 days left, today's reward claimed and the month's pack not, only the pack's button
  // shows. With 0 days both are hidden and the activation button takes their place.
  button("领取小月卡每日奖励按钮").show(有月卡 && 今日月卡奖励领取情况 != 1);
  button("领取小月卡激活奖励按钮").show(有月卡 && 本月月卡礼包领取情况 != 1);

  const bool 有终身卡 = 终身卡激活情况 > 0;
  button("激活终身卡卡按钮").show(!有终身卡);
  button("领取终身卡每日奖励按钮").show(有终身卡 && 今日终身卡卡奖励领取情况 != 1);
  button("领取终身卡激活奖励按钮").show(有终身卡 && 终身卡首次奖励领取情况 != 1);
}
