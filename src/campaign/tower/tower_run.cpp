/*
 * Holds the state of a tower run and reads it from replies, each reader taking its fields in wire
 * order from the shared cursor.
 */
#include "campaign/tower/tower_run.h"

#include <ranges>

#include "campaign/tower/tower_table.h"
#include "engine/checked.h"

血战对手 血战对手::读取(Reply& reply) {
  血战对手 对手;
  // The wire lists the triple difficulty first, while index 0 here is the single one, hence the
  // reversal.
  for (int& idx : 对手.怪idx | std::views::reverse) idx = reply.u8();
  for (int& 人数 : 对手.怪队人数 | std::views::reverse) 人数 = reply.u8();
  return 对手;
}

// Either difficulty is shown by the first one's teams.
int 血战对手::首位弟子(int 倍数) const {
  using namespace 血战Data;
  const auto& 字典 = 倍数 == 3 ? 血战对阵字典_3星 : 倍数 == 2 ? 血战对阵字典_2星 : 血战对阵字典_1星;
  return 字典.at(怪idx.at(倍数 - 1)).front();
}

void 血战进度::读取信息(Reply& reply, bool 带跳过进度) {
  今日预计排名 = reply.u8();
  已守卫次数 = reply.u8();
  守卫次数上限 = reply.u8();
  今日最高闯关数 = reply.i16();
  往日最高闯关数 = reply.i16();
  今日最高得星 = reply.i32();
  当前关数 = reply.i16();
  if (带跳过进度) 难1跳过进度 = reply.i16();

  // Cleared up front, because without an open run the reply brings no list to replace it.
  加强属性List.clear();
  if (当前关数 >= 1) {
    当前得星 = reply.i32();
    剩余得星 = reply.i32();
    对手 = 血战对手::读取(reply);
    读取加成(reply);
    额外奖励倍数 = reply.u8();
    批量加强属性index = reply.u8();
    加强属性List = reply.list(reply.u8(), &Reply::i16);
  }

  今日挑战难度 = reply.u8();
  昨日挑战难度 = reply.u8();
  难度解锁进度 = reply.u8();
}

void 血战进度::读取开局(Reply& reply, bool 跳过关卡) {
  对手 = 血战对手::读取(reply);
  额外奖励倍数 = reply.u8();
  当前关数 = 跳过关卡 ? reply.i16() : 1;
  当前得星 = 剩余得星 = 跳过关卡 ? reply.i32() : 0;
  加成 = {};
  加强属性List.clear();
  ++已守卫次数;
}

void 血战进度::读取批量加强(Reply& reply) {
  加强属性List = reply.list(reply.u8(), &Reply::i16);
  批量加强属性index = 0;
}

void 血战进度::读取加成(Reply& reply) {
  for (int& 百分比 : 加成) 百分比 = reply.i32();
}

bool 血战进度::有批量加强() const { return 批量加强属性index < engine::count(加强属性List); }

void 血战进度::更新今日最高() {
  // The record counts cleared floors, one fewer than the current floor. On floor 8 with a record
  // of 6, 7 >= 8 fails and the record becomes 7. The star record is looked at only when the floor
  // record rises.
  if (今日最高闯关数 + 1 >= 当前关数) return;
  今日最高闯关数 = 当前关数 - 1;
  if (当前得星 > 今日最高得星) 今日最高得星 = 当前得星;
}

void 血战进度::清空本轮() {
  当前关数 = 当前得星 = 剩余得星 = 0;
  对手.怪idx = {};
  加成 = {};
}
