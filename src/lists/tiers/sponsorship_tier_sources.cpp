/*
 * Loads the tiers of the cumulative and the single sponsorship event and binds what their rows
 * show. Both replies give a count and then the tiers in order, and a tier's number is its position
 * there. The cumulative reply puts the event's total and end time before the count, and its rows
 * compare themselves with that shared total.
 */
#include "lists/tiers/sponsorship_tier_sources.h"

#include <fmt/format.h>

#include "lists/tiers/tier_rewards.h"

namespace {

using 累计档 = 累计充值活动数据::运行data_;
using 单笔档 = 单笔赞助活动数据::运行data_;

}  // namespace

// True for a claimed tier too, whose label then reads 已领取. With 500 sponsored, an unclaimed tier
// of 300 is open and one of 1000 is not.
bool 累计档::领取按钮开关() const { return 领取情况 != 0 || 累计充值活动数据::当前赞助元宝 >= 档位金额; }

const engine::Properties& 累计档::properties() const {
  static const auto table = engine::propertiesOf<累计档>({
      {"累计赞助档", [](const 累计档& 行) { return 行.档位; }},
      {"T赞助金额", [](const 累计档& 行) { return fmt::format("累计赞助{}紫灵石", 行.档位金额); }},
      {"T奖励内容", [](const 累计档& 行) { return 档位奖励内容(行.奖励list); }},
      {"领取按钮开关", &累计档::领取按钮开关},
      {"T领取文字", [](const 累计档& 行) { return 行.领取情况 != 0 ? "已领取" : "领取"; }},
  });
  return table;
}

void 累计充值活动数据::设置返回数据_(Reply& reply) {
  当前赞助元宝 = reply.i32();
  活动结束时间戳 = reply.i64();
  const int 档数 = reply.u16();
  for (int i = 0; i < 档数; ++i) {
    auto 行 = std::make_shared<运行data_>();
    行->档位 = i;
    行->档位金额 = reply.i32();
    行->领取情况 = reply.u8();
    行->奖励list = 解析返回字节工具::通用奖励list返回处理(reply);
    运行list.push_back(行);
  }
}

// With a limit of 3, two sponsorships and one claim, claiming is on and sponsoring off; a second
// claim swaps them.
const engine::Properties& 单笔档::properties() const {
  static const auto table = engine::propertiesOf<单笔档>({
      {"T赞助金额", [](const 单笔档& 行) { return fmt::format("单笔赞助RMB{}", 行.单笔赞助档); }},
      {"T奖励内容", [](const 单笔档& 行) { return 档位奖励内容(行.奖励list); }},
      {"T剩余次数", [](const 单笔档& 行) { return fmt::format("{}/{}", 行.已领取次数, 行.领取上限); }},
      {"领取按钮开关", &单笔档::领取按钮开关},
      {"赞助按钮开关", &单笔档::赞助按钮开关},
  });
  return table;
}

void 单笔赞助活动数据::设置返回数据_(Reply& reply) {
  const int 档数 = reply.u16();
  for (int i = 0; i < 档数; ++i) {
    auto 行 = std::make_shared<运行data_>();
    行->档位 = i;
    行->单笔赞助档 = reply.i16();
    行->领取上限 = reply.u8();
    行->已赞助次数 = reply.u8();
    行->已领取次数 = reply.u8();
    行->奖励list = 解析返回字节工具::通用奖励list返回处理(reply);
    运行list.push_back(行);
  }
}
