/*
 * Finds the first configured activity of type 礼包限时购 and shows the time left until the midnight
 * that begins its end day. When that time is up, 有活动 turns false, so the packs are read again once
 * and later frames do nothing.
 */
#include "lists/merchant/gift_pack_timer.h"

#include "activities/activity_registry.h"
#include "core/util/countdown.h"
#include "core/util/math_tools.h"
#include "engine/markup.h"
#include "lists/merchant/gift_pack_source.h"

namespace {

// The midnight that begins a day written as "2025-6-11".
engine::DateTime 解析年月日(const std::string& 文本) {
  const auto 各段 = engine::split(文本, "-");
  return engine::DateTime::of(engine::parseInt(各段.at(0)), engine::parseInt(各段.at(1)), engine::parseInt(各段.at(2)));
}

}  // namespace

void 礼包C::数据填充() {
  for (const auto& 配置 : 活动工具C::活动配置list) {
    if (活动工具C::活动元数据表.at(配置.活动id).活动类型 != 活动工具C::活动类型::礼包限时购) continue;
    活动结束时间戳 = QRTM::数学工具::toStamp(解析年月日(配置.结束年月日));
    有活动 = true;
    return;
  }
}

void 礼包C::frame() {
  if (!有活动) return;
  const auto 剩余 = Countdown::until(活动结束时间戳);
  有活动 = !剩余.over();
  if (有活动) text("T剩余时间").set(剩余.daysText("小时", "分"));
  else GameMainData::礼包初始化数据();
}
