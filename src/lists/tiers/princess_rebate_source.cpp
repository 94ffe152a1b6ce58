/*
 * Builds the fourteen rebate rows from a reply that gives an amount and rewards for each, and
 * formats their text. Claimed flags and the sponsored total are not in this reply: a row looks
 * them up in the statics whenever a property is read, so it follows later changes to them.
 */
#include "lists/tiers/princess_rebate_source.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "lists/tiers/tier_rewards.h"

namespace {

using 返利档 = 公主商店返利数据::运行data_;

}  // namespace

int 返利档::领取情况() const {
  const int 情况 = 公主商店返利数据::档位奖励领取情况.at(档位);
  engine::log("{}档 领取情况 == {}", 档位, 情况);
  return 情况;
}

std::string 返利档::T奖励内容() const { return 档位奖励内容(奖励list); }

const engine::Properties& 返利档::properties() const {
  static const auto table = engine::propertiesOf<返利档>({
      {"累计赞助档", [](const 返利档& 行) { return 行.档位; }},
      {"T赞助金额", [](const 返利档& 行) { return fmt::format("累计赞助{}紫灵石", 行.档位金额); }},
      {"T奖励内容", &返利档::T奖励内容},
      {"T积分", [](const 返利档& 行) { return fmt::format("{}/{}", 公主商店返利数据::累计充值元宝, 行.档位金额); }},
      {"领取情况", &返利档::领取情况},
      {"T领取文字", [](const 返利档& 行) { return 行.领取情况() != 0 ? "已领取" : "领取"; }},
  });
  return table;
}

// Always fourteen tiers, with no count before them.
void 公主商店返利数据::设置返回数据_(Reply& reply) {
  for (int i = 0; i < 档位数; ++i) {
    auto 行 = std::make_shared<运行data_>();
    // The loop index doubles as the key into 档位奖励领取情况.
    行->档位 = i;
    行->档位金额 = reply.i32();
    行->奖励list = 解析返回字节工具::通用奖励list返回处理(reply);
    运行list.push_back(行);
  }
}
