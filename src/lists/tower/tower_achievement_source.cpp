/*
 * Pairs a fixed table of milestones with the claimed bytes of the reply. The reply carries neither
 * floors nor points, so a row keeps its position and finds both in the table through it. Whether a
 * milestone is reached comes from the player's best floor in 血战Data, read at the moment of asking.
 */
#include "lists/tower/tower_achievement_source.h"

#include <array>

#include <fmt/core.h>

#include "campaign/tower/tower_table.h"
#include "core/rewards/reward_wording.h"
#include "engine/checked.h"
#include "engine/log.h"

namespace {

using 塔成就 = 锁妖塔成就奖励::运行data_;

struct 里程碑 {
  int 层数, 积分;
};

// Floor, then points. The order has to match the reply's bytes, and the table's length sets how
// many bytes are read.
constexpr std::array<里程碑, 11> 里程碑表{{{10, 5},
                                           {25, 10},
                                           {50, 15},
                                           {75, 15},
                                           {100, 15},
                                           {125, 20},
                                           {150, 20},
                                           {175, 20},
                                           {200, 20},
                                           {225, 25},
                                           {250, 25}}};

}  // namespace

// Position 2, for example, is floor 50 with 15 points.
int 塔成就::目标层数() const { return 里程碑表.at(序号).层数; }

std::string 塔成就::T奖励内容() const {
  return 奖励措辞::亮色(品质::金色, fmt::format("锁妖塔积分 x{}", 里程碑表.at(序号).积分));
}

// Ignores the claimed state, so it stays true after a claim; the label tells the two apart.
bool 塔成就::领取开关() const { return 血战Data::历史最高闯关数 >= 目标层数(); }

const engine::Properties& 塔成就::properties() const {
  static const auto table = engine::propertiesOf<塔成就>({
      {"目标层数", &塔成就::目标层数},
      {"T目标", [](const 塔成就& 行) { return fmt::format("锁妖塔突破{}层", 行.目标层数()); }},
      {"T奖励内容", &塔成就::T奖励内容},
      {"领取开关", &塔成就::领取开关},
      {"T领取文字", [](const 塔成就& 行) { return 行.领取情况 != 0 ? "已领取" : "领取"; }},
  });
  return table;
}

void 锁妖塔成就奖励::设置返回数据_(Reply& reply) {
  for (int i = 0; i < engine::count(里程碑表); ++i) {
    auto 行 = std::make_shared<塔成就>();
    行->序号 = i;
    行->领取情况 = reply.u8();
    运行list.push_back(行);
  }
  engine::log("锁妖塔成就奖励数量 == {}", 运行list.size());
}
