#include "alliance/arena/rank_arena.h"

#include "data/robot_names.h"
#include "engine/checked.h"
#include "engine/random.h"

namespace {

using GameConfig::论剑机器人名字;

论剑Data 读取对手(Reply& in) {
  论剑Data 对手;
  对手.排名 = in.i16();
  对手.门派ID = in.i64();
  对手.等级 = in.i16();
  对手.门派名字 = in.text8();
  for (int& id : 对手.阵容) id = in.i16();
  for (int& 部位 : 对手.头像数据) 部位 = in.u8();

  对手.is机器人 = 对手.门派名字.empty();
  if (对手.is机器人) {
    const int 名字数 = engine::count(论剑机器人名字);
    对手.门派名字 = 论剑机器人名字.at(对手.排名 < 名字数 ? 对手.排名 : engine::random().range(0, 名字数));
  }
  return 对手;
}

// The guards bear the names of robots far down the board, the first the lowest.
论剑Data 读取守关人(Reply& in, int 排名) {
  constexpr std::array 名字序号 = {1000, 800, 600, 400, 200};
  论剑Data 守关人{
      .门派名字 = 论剑机器人名字.at(名字序号.at(排名 - 1)), .is机器人 = true, .排名 = 排名, .等级 = in.i16()};
  for (int& id : 守关人.阵容) id = in.i16();
  守关人.头像数据.fill(-1);
  return 守关人;
}

}  // namespace

int 根据排名获取此排名积分(int 排名) {
  constexpr std::array 前十 = {43200, 40320, 38160, 36720, 35280, 33840, 33120, 32400, 31680, 30960};
  constexpr int 每档 = 720;
  if (排名 < 1 || 排名 > 1200) return 0;
  if (排名 <= 10) return 前十.at(排名 - 1);
  // One step down for every ten ranks, and beyond the hundredth for every hundred.
  const int 档 = 排名 <= 100 ? (排名 - 1) / 10 : 9 + (排名 - 1) / 100;
  return 前十.back() - 档 * 每档;
}

论剑信息 论剑信息::读取(Reply& reply) {
  论剑信息 信息{.当前排名 = reply.i16()};
  if (信息.已定级()) {
    信息.论剑积分 = reply.i32();
    const int 之前 = reply.u8();
    const int 之后 = reply.u8();
    信息.论剑_在我之前List = reply.list(之前, 读取对手);
    信息.论剑_在我之后List = reply.list(之后, 读取对手);
  } else {
    constexpr int 守关人数 = 5;
    信息.定级进度 = reply.u8();
    for (int 排名 = 1; 排名 <= 守关人数; ++排名) 信息.论剑_定级赛List.push_back(读取守关人(reply, 排名));
  }
  return 信息;
}

// The top ten can be reached only from five places below.
bool 论剑信息::可以挑战(int 排名) const {
  constexpr int 排名之后可挑战最大名次 = 20;
  if (排名 > 当前排名) return 排名 <= 排名之后可挑战最大名次;
  return 排名 > 10 || 排名 >= 当前排名 - 5;
}
