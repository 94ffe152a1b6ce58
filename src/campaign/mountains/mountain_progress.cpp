/*
 * Decodes mountain progress from replies and keeps the rules for attempts, stars and neighbouring
 * cells. The mountain lists come field by field, with one value for each cleared mountain before
 * the next field starts, so the reading loops must keep their order.
 */
#include "campaign/mountains/mountain_progress.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "data/mountain_table.h"
#include "engine/checked.h"

namespace 名山Data {

int 名山数() { return engine::count(名山Config::名山配置); }

bool 名山记录::可看广告加次数() const {
  // Only exactly 100 or 200 attempts qualify, so at 150 this is false.
  return 今日挑战上限次数 < 300 && (今日已经挑战次数 == 100 || 今日已经挑战次数 == 200);
}

void 名山记录::记录胜利(int 得星) {
  ++今日已经挑战次数;
  名山最高星级 = std::max(名山最高星级, 得星);
}

std::vector<int> 九宫格数据::九宫格解锁周围格(int 位置) {
  std::vector<int> 新开;
  for (int 格 = 0; 格 < 格数; ++格) {
    // Row and column distances must add up to 1: cell 4 touches 1, 3, 5 and 7, while cells 2 and 3
    // are 3 apart.
    const bool 相邻 = std::abs(格 / 3 - 位置 / 3) + std::abs(格 % 3 - 位置 % 3) == 1;
    if (!相邻 || 九宫格解锁情况.at(格)) continue;
    九宫格解锁情况.at(格) = true;
    新开.push_back(格);
  }
  return 新开;
}

名山初始化数据 读取各山(int 已通关, Reply& reply) {
  名山初始化数据 数据{.当前名山关卡ID = std::clamp(已通关, 0, 名山数())};
  const auto 所列 = 数据.各山 | std::views::take(数据.当前名山关卡ID);
  for (auto& 山 : 所列) 山.今日已经挑战次数 = reply.i16();
  for (auto& 山 : 所列) 山.名山首通奖励 = reply.u8() >= 1;
  for (auto& 山 : 所列) 山.名山最高星级 = reply.u8();
  for (auto& 山 : 所列) 山.今日挑战上限次数 = reply.i16();
  return 数据;
}

精英名山初始化数据 读取精英进度(精英名山初始化数据 原有, Reply& reply) {
  原有.当前精英名山关卡ID = std::clamp(reply.i16(), 0, 名山数());
  const auto 所列 = 原有.各山 | std::views::take(原有.当前精英名山关卡ID);
  for (auto& 山 : 所列) 山.最高得星 = reply.u8();
  for (auto& 山 : 所列) {
    for (bool& 已领取 : 山.星级宝箱) 已领取 = reply.u8() >= 1;
  }
  for (auto& 山 : 所列) 山.今日已经挑战次数 = reply.u8();
  return 原有;
}

九宫格数据 读取九宫格(Reply& reply) {
  九宫格数据 数据;
  for (int& 次数 : 数据.九宫格通关次数) 次数 = reply.u8();
  for (bool& 已开 : 数据.九宫格解锁情况) 已开 = reply.u8() >= 1;
  数据.九宫格宝箱领取情况 = reply.u8() >= 1;
  return 数据;
}

}  // namespace 名山Data
