/*
 * Sends the daily, make-up and luxury sign-ins and applies their replies to the store. The first
 * two share a reply layout and end in 记一次签到, which counts the day, moves the make-up day and shows
 * the rewards. The luxury one only sets its own flag and takes its rewards.
 */
#include "activities/sign_in/sign_in_requests.h"

#include "activities/sign_in/sign_in_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "monetisation/notices/announcements_screen.h"
#include "shell/player/resources.h"

namespace 签到数据 {
namespace {

struct 签到所得 {
  奖励列表 奖励;  // The day's, then the chest's.
  int 宝箱 = 0;   // From 1; 0 is none.
};

签到所得 签到奖励返回处理(Reply& reply) {
  签到所得 所得{解析返回字节工具::通用奖励list返回处理(reply), reply.u8()};
  // The second reward list is read only when the chest byte is not 0.
  if (所得.宝箱 != 0) std::ranges::copy(解析返回字节工具::通用奖励list返回处理(reply), std::back_inserter(所得.奖励));
  return 所得;
}

void 记一次签到(const 签到所得& 所得) {
  ++累计签到次数;
  回退补签日();
  // Chests are numbered from 1 but stored from 0, so chest 3 sets entry 2. A number outside the
  // array is ignored.
  if (所得.宝箱 >= 1 && 所得.宝箱 <= engine::count(累计宝箱情况)) 累计宝箱情况.at(所得.宝箱 - 1) = 1;
  UIManager::instance->通用奖励弹出(所得.奖励);
}

}  // namespace

// 回退补签日 stops at 0 whether or not day 0 is signed, so 0 alone does not mean a missed day; the flag
// of day 0 decides.
bool 有可补签的日期() { return !今日前的签到情况.empty() && !(补签日 == 0 && 今日前的签到情况.front() == 1); }

bool 请求签到() { return 签到返回处理(服务器请求C::提交byte(Frame(122).u8(0))); }

bool 签到返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示, 静默)) return false;
  const auto 所得 = 签到奖励返回处理(reply);

  公告C::添加充值判断积分(5);
  今日签到情况 = 1;
  记一次签到(所得);
  return true;
}

bool 请求补签() { return 补签返回处理(服务器请求C::提交byte(Frame(123).u8(0))); }

bool 补签返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示, 静默)) return false;
  const auto 所得 = 签到奖励返回处理(reply);

  toast("补签成功!");
  资源管理器::消耗金叶子与元宝(补签花费);
  // This must come before 记一次签到, which moves 补签日 to another day.
  今日前的签到情况.at(补签日) = 1;
  记一次签到(所得);
  return true;
}

bool 请求豪华签到() { return 豪华签到返回处理(服务器请求C::提交byte(Frame(255, 207).u8(0))); }

bool 豪华签到返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示, 静默)) return false;
  领取奖励(reply);
  toast("豪华签到成功!");
  豪华签到情况 = 1;
  return true;
}

}  // namespace 签到数据
