/*
 * Pulls the calendar's state, moves the make-up day and fills the two chest reward tables.
 * 拉取签到服务器数据 asks the server only when the day has changed since the last success. Between pulls,
 * the sign-in handlers keep the same variables up to date.
 */
#include "activities/sign_in/sign_in_store.h"

#include <algorithm>
#include <tuple>

#include "core/net/gateway.h"
#include "core/util/math_tools.h"
#include "engine/log.h"

namespace 签到数据 {

void 初始化签到奖励配置() {
  using enum 奖励类型;
  // Keys run from 0 to 4, one below the chest numbers in the sign-in replies.
  首月签到累计奖励Dic = {
      {0, {{金叶子, 0, 120}, {银两, 0, 18888}, {武功, 22, 1}, {道具, 4, 5}}},
      {1, {{金叶子, 0, 120}, {弟子, 1017, 1}, {道具, 4, 100}, {武功, 24, 1}}},
      {2, {{金叶子, 0, 220}, {道具, 41, 3}, {道具, 61, 1}, {道具, 3, 100}}},
      {3, {{金叶子, 0, 220}, {弟子, 1017, 1}, {道具, 61, 1}, {武功, 25, 1}, {道具, 3, 100}}},
      {4, {{金叶子, 0, 280}, {弟子, 1017, 1}, {道具, 52, 1}, {道具, 34, 3}, {道具, 3, 200}}},
  };
  签到累计奖励Dic = {
      {0, {{金叶子, 0, 120}, {道具, 61, 1}, {道具, 4, 5}}},
      {1, {{金叶子, 0, 120}, {道具, 28, 2}, {道具, 3, 100}}},
      {2, {{金叶子, 0, 220}, {道具, 8, 1}, {道具, 3, 200}}},
      {3, {{金叶子, 0, 220}, {道具, 77, 5}, {道具, 3, 300}}},
      {4, {{金叶子, 0, 280}, {道具, 70, 60}, {道具, 8, 2}, {道具, 3, 5}}},
  };
}

bool 拉取签到服务器数据() {
  const int 今日 = QRTM::数学工具::获取当前DateTime().day();
  if (今日 == 上次拉取服务器日) return true;
  if (!拉取签到返回处理(服务器请求C::提交byte(Frame(121).u8(0)))) return false;
  // Recorded only after a success, so a failed pull is tried again at the next call.
  上次拉取服务器日 = 今日;
  return true;
}

bool 拉取签到返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  // Braces keep the reads in written order, which must match the std::tie below. All reads finish
  // before the store is changed.
  const std::tuple 进度{reply.u8(), reply.u8(), reply.u8(), reply.u8(), reply.u8()};
  const std::array 宝箱{reply.u8(), reply.u8(), reply.u8(), reply.u8(), reply.u8()};
  const auto 往日 = reply.list(reply.u8(), &Reply::u8);
  const int 豪华 = reply.u8();

  std::tie(is首月, 签到第几日, 今日签到情况, 累计签到次数, 补签日) = 进度;
  累计宝箱情况 = 宝箱;
  今日前的签到情况 = 往日;
  豪华签到情况 = 豪华;
  engine::log("补签日 == {}", 补签日);
  return true;
}

void 回退补签日() {
  // Steps back at least once, then passes over signed days: from 5, with day 4 signed and day 3
  // missed, it stops at 3. The test for above 0 comes first, so an empty history is not indexed.
  do 补签日 = std::max(补签日 - 1, 0);
  while (补签日 > 0 && 今日前的签到情况.at(补签日) != 0);
}

}  // namespace 签到数据
