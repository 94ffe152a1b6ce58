/*
 * Decodes the tournament's answers into plain structs, taking the fields off the reply in the
 * order they were sent. Nothing is kept here; the screen copies the results into its own state.
 */
#include "alliance/tournament/tournament_records.h"

namespace 紫禁之巅解析 {
namespace {

std::string 名字或轮空(Reply& reply) {
  auto 名字 = reply.text8();
  return 名字.empty() ? "轮空" : 名字;
}

// The order is the reply's, not the struct's: both names come first, and the claim flag precedes
// the outcome, though it is declared after it.
对阵场次Data 读取场次(Reply& reply) {
  对阵场次Data 场次;
  场次.左对阵者 = 名字或轮空(reply);
  场次.右对阵者 = 名字或轮空(reply);
  场次.左玩家ID = reply.i64();
  场次.左头像id = reply.i16();
  场次.左等级 = reply.u8();
  场次.左区服 = reply.u8();
  场次.左剩余血量 = reply.u8();
  场次.右玩家ID = reply.i64();
  场次.右头像id = reply.i16();
  场次.右等级 = reply.u8();
  场次.右区服 = reply.u8();
  场次.右剩余血量 = reply.u8();
  场次.押注方向 = reply.u8();
  场次.押注类型 = reply.u8();
  场次.左侧押注人数 = reply.i16();
  场次.右侧押注人数 = reply.i16();
  场次.押注领取情况 = reply.u8();
  场次.胜负情况 = reply.u8();
  return 场次;
}

}  // namespace

赛事信息 读取赛事信息(Reply& reply) {
  赛事信息 信息;
  信息.报名情况 = reply.u8();
  信息.当前阶段 = reply.u8();
  信息.筛选结果 = reply.u8();
  信息.第一阶段选择的加成 = reply.u8();
  return 信息;
}

对阵表 读取对阵表(Reply& reply) {
  对阵表 表;
  表.当前轮次押注次数 = reply.u8();
  // The count is of contestants, two to a record; an odd one out still has a record of their own.
  const int 人数 = reply.u8();
  // Halves rounding up: 7 contestants make 4 records, and 8 make 4 as well.
  表.场次 = reply.list((人数 + 1) / 2, 读取场次);
  return 表;
}

押注结果 读取押注结果(Reply& reply) {
  押注结果 结果;
  结果.左侧押注人数 = reply.i16();
  结果.右侧押注人数 = reply.i16();
  结果.银两 = reply.i64();
  结果.元宝 = reply.i32();
  结果.金叶子 = reply.i32();
  return 结果;
}

奖励领取 读取奖励领取情况(Reply& reply) {
  奖励领取 领取;
  // The two arrays arrive interleaved, eligibility and claim state for one rung after another.
  for (std::size_t k = 0; k < 领取.资格.size(); ++k) {
    领取.资格.at(k) = reply.u8();
    领取.情况.at(k) = reply.u8();
  }
  return 领取;
}

参拜信息 读取参拜信息(Reply& reply) {
  参拜信息 信息;
  信息.名字 = reply.text8();
  if (信息.名字.empty()) return 信息;
  信息.头像 = reply.i16();
  信息.今日参拜情况 = reply.u8();
  return 信息;
}

}  // namespace 紫禁之巅解析
