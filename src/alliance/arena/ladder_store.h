// The points ladder as the server last told it: the player's standing, both boards and the five challengers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/reply.h"

namespace 积分论剑数据 {

struct 积分论剑Data {
  std::int64_t 门派ID = 0;
  std::string 门派名字;  // As its owner typed it.
  int 排名 = 0;
  int 等级 = 0;
  int VIP等级 = 0;
  int 积分 = 0;
  int 头像ID = 0;       // A disciple's id.
  int 机器人序号 = -1;  // Negative for a real player.
  int 区 = 0;           // 0 on the same-server board.

  std::string 显示名字() const;  // Safe to show.
};

inline constexpr int 未上榜 = -1, 挑战人数 = 5;

inline int 跨服排名 = 未上榜, 本服排名 = 未上榜;  // From 0.
inline int 论剑积分 = 0;
inline int 商店积分 = 0;  // 天梯币
inline std::vector<积分论剑Data> 跨服排行榜, 本服排行榜, 挑战人列表;

void 向服务器读取论剑信息();
void 论剑信息返回处理(Reply reply);

bool 获取挑战人列表接口();
bool 刷新挑战人列表接口();  // Costs one 蓝灵石.

// The shops' purchase counts.
bool 向服务器读取论剑商店信息();
bool 论剑商店信息返回处理(Reply reply);

// Each buys one good, and shows and credits it.
bool 商品兑换接口(int 兑换序号);
bool 成就商品兑换接口(int 兑换序号);
bool 商品兑换返回处理(Reply reply, int 兑换序号);
bool 成就商品兑换返回处理(Reply reply, int 兑换序号);

}  // namespace 积分论剑数据
