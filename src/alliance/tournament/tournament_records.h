// What the server tells of the week's tournament: its state, the brackets of its rounds, and the answers to bets,
// worship and the promotion rewards. Each reader takes a successful reply and reads all of it before returning.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "core/net/reward.h"

// One pairing of a round.
struct 对阵场次Data {
  std::int64_t 左玩家ID = 0;
  std::string 左对阵者;  // As its owner typed it; "轮空" for a bye.
  int 左头像id = 0;
  int 左等级 = 0;
  int 左区服 = 0;
  int 左剩余血量 = 0;  // Percent.
  std::int64_t 右玩家ID = 0;
  std::string 右对阵者;
  int 右头像id = 0;
  int 右等级 = 0;
  int 右区服 = 0;
  int 右剩余血量 = 0;
  int 押注方向 = 0;  // 0 none, 1 left, 2 right.
  int 押注类型 = 0;  // 1 碧玉, 2 灵石.
  int 左侧押注人数 = 0;
  int 右侧押注人数 = 0;
  int 胜负情况 = 0;  // 0 not fought, 1 the left won, anything else the right.
  int 押注领取情况 = 0;

  bool 已比赛() const { return 胜负情况 != 0; }
  bool 左胜() const { return 胜负情况 == 1; }
  const std::string& 对阵者(int 方向) const { return 方向 == 1 ? 左对阵者 : 右对阵者; }
  std::int64_t 玩家ID(int 方向) const { return 方向 == 1 ? 左玩家ID : 右玩家ID; }
};

// The rounds, by their number of sides (2 for the final), and the stage in which each takes bets. From that stage on
// a round's brackets may be looked at; the first round's always may.
struct 紫禁之巅轮次 {
  int 轮次, 押注阶段;
};
inline constexpr std::array<紫禁之巅轮次, 5> 紫禁之巅轮次表{{{32, 2}, {16, 3}, {8, 5}, {4, 7}, {2, 9}}};

inline constexpr int 每轮押注次数 = 3;

namespace 紫禁之巅解析 {

struct 赛事信息 {
  int 报名情况 = 0;
  int 当前阶段 = 0;
  int 筛选结果 = 0;  // 0 when the player passed into the bracket.
  int 第一阶段选择的加成 = 0;
};
赛事信息 读取赛事信息(Reply& reply);

struct 对阵表 {
  int 当前轮次押注次数 = 0;
  std::vector<对阵场次Data> 场次;
};
对阵表 读取对阵表(Reply& reply);

struct 押注结果 {
  int 左侧押注人数 = 0, 右侧押注人数 = 0;
  std::int64_t 银两 = 0;
  int 元宝 = 0, 金叶子 = 0;
};
押注结果 读取押注结果(Reply& reply);

struct 奖励领取 {
  std::array<int, 6> 资格{}, 情况{};
};
奖励领取 读取奖励领取情况(Reply& reply);

// A name that is empty means there is no champion yet; then the avatar and the worship flag are absent.
struct 参拜信息 {
  std::string 名字;
  int 头像 = 0;
  int 今日参拜情况 = 0;
};
参拜信息 读取参拜信息(Reply& reply);

}  // namespace 紫禁之巅解析
