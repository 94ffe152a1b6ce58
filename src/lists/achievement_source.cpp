/*
 * Reads the player's achievement rows from a server reply and turns them into display text. A row
 * holds just its id, tier and claim state; title, requirement and reward are worked out on demand
 * from the tables. 档数 and 显示档 decide which tier those texts show, and the claim state decides
 * where a row enters the list.
 */
#include "lists/achievement_source.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "activities/achievements/achievement_table.h"
#include "campaign/main/chapter_table.h"
#include "core/rewards/reward_data.h"
#include "data/mountain_table.h"
#include "engine/checked.h"

namespace {

using 成就 = 成就系统数据::运行data_;

// By achievement, with a place for what the tier asks.
constexpr std::array<std::string_view, 成就数据::成就标题.size()> 内容格式{
    "训练师等级到达{}级",
    "澜墟通关{}",
    "澜墟通关{}",
    "{}名阵上灵兽装备全部到达金色品质",
    "{}名阵上灵兽佩戴仙法精研到3级",
    "{}名阵上灵兽，佩戴一件淬精不小于12%装备",
    "{}名阵上灵兽增命达到10级",
    "{}名阵上灵兽，佩戴一件锻意不小于22%装备",
    "{}名阵上灵兽佩戴饰品打造到80级",
    "{}名阵上灵兽佩戴武器精炼到达4阶",
    "{}名阵上灵兽等级不小于170级",
    "{}名阵上灵兽灵珠等级达到2星0级",
    "vip等级到达{}级",
    "{}名阵上灵兽经脉达到8重",
    "{}名阵上灵兽进化达到4层",
    "{}名阵上灵兽闭关达到5重",
    "{}名阵上灵兽天赋仙法达到9级",
    "{}名阵上灵兽飞升达到2重",
    "{}名阵上灵兽佩戴金色真气不小于1个",
    "阵上灵兽佩戴金色真气总数量达到{}个",
    "精英澜墟通关{}",
    "上阵{}名金色灵兽",
    "爬塔达到{}关",
    "{}名阵上灵兽，佩戴一件炼形不小于32%装备",
    "{}名阵上灵兽衣服精炼到达4阶",
    "{}名阵上灵兽饰品精炼到达4阶",
    "{}名阵上灵兽武器打造到80级",
    "{}名阵上灵兽衣服打造到80级",
    "{}名阵上灵兽佩戴金色武器",
    "{}名阵上灵兽穿齐全部装备(武器,衣服,饰品)",
    "{}名阵上灵兽武器进阶等级达到2",
    "{}名阵上灵兽衣服进阶等级达到2",
    "{}名阵上灵兽饰品进阶等级达到2",
    "爬塔通关{}档",
};

// Chapters and mountains are asked for by name.
std::string 需求文字(成就数据::成就类型 类型, int 需求) {
  using enum 成就数据::成就类型;
  using 主线副本Config::江湖配置, 名山Config::名山配置;
  if (类型 == 探寻云境 || 类型 == 通关澜墟) return 江湖配置.contains(需求) ? 江湖配置.at(需求).名字 : "";
  // Mountains are asked for from 1 while the table counts from 0, so requirement 1 reads entry 0;
  // a number outside the table gives an empty name.
  if (类型 == 精英挑战) return 需求 >= 1 && 需求 <= engine::count(名山配置) ? 名山配置.at(需求 - 1).名字 : "";
  return std::to_string(需求);
}

}  // namespace

int 成就::档数() const {
  return 成就数据::成就配置.contains(成就ID) ? engine::count(成就数据::成就配置.at(成就ID).成就需求1) : 0;
}

// A finished achievement has progress equal to its tier count, so it keeps showing the last one:
// with 5 tiers, progress 5 gives 4. Without tiers this is -1, hence the callers test 档数 first.
int 成就::显示档() const { return std::min(成就完成进度, 档数() - 1); }

std::string 成就::成就标题() const {
  return std::string(成就ID < engine::count(成就数据::成就标题) ? 成就数据::成就标题.at(成就ID) : "");
}

std::string 成就::成就内容() const {
  if (档数() == 0) return "";
  const int 需求 = 成就数据::成就配置.at(成就ID).成就需求1.at(显示档());
  return fmt::format(fmt::runtime(内容格式.at(成就ID)), 需求文字(static_cast<成就数据::成就类型>(成就ID), 需求));
}

std::string 成就::奖励内容() const {
  if (档数() == 0) return "";
  return "奖励:" + 奖励Data::奖励转string(成就数据::成就配置.at(成就ID).成就奖励.at(显示档()));
}

const engine::Properties& 成就::properties() const {
  static const auto table = engine::propertiesOf<成就>({
      {"成就ID", &成就::成就ID},
      {"成就标题", &成就::成就标题},
      {"成就内容", &成就::成就内容},
      {"奖励内容", &成就::奖励内容},
      {"领取按钮开关", &成就::领取按钮开关},
      {"前往按钮开关", &成就::前往按钮开关},
      {"已完成开关", &成就::已完成开关},
      {"红点开启", &成就::红点开启},
  });
  return table;
}

void 成就系统数据::设置返回数据_(Reply& reply) {
  for (int 剩余 = reply.u16(); 剩余 > 0; --剩余) {
    auto 行 = std::make_shared<成就>();
    行->成就ID = reply.u8();
    行->成就完成进度 = reply.u8();
    行->成就完成情况 = reply.u8();
    // Claimable rows go in at the front one by one, which reverses their order: A, B, C with A and
    // C claimable end up as C, A, B.
    运行list.insert(行->红点开启() ? 运行list.begin() : 运行list.end(), 行);
  }
}
