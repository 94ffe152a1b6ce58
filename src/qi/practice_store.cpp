/*
 * Carries both timed practices through reading, starting and collecting, each as a request paired
 * with a handler for its answer. Handlers first check for success, then read the fields in order,
 * and only then change the state. Remaining time is computed from a stored start and duration, so
 * no timer has to run.
 */
#include "qi/practice_store.h"

#include <algorithm>

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/net/reward.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "data/constants.h"
#include "monetisation/cards/card_store.h"
#include "qi/qi_store.h"
#include "shell/player/resources.h"

using QRTM::数学工具::获取系统时间戳;

// VIP level 14 has reached 7, 10 and 13, which gives 5 + 3 = 8 skips, or 9 with a monthly card.
int 练气数据::跳过练气上限(int Vip等级, bool 有月卡) {
  constexpr int 基础次数 = 5;
  constexpr int 多一次的等级[] = {7, 10, 13, 15, 17, 19};
  const auto 已达到 = std::ranges::count_if(多一次的等级, [&](int 等级) { return Vip等级 >= 等级; });
  return 基础次数 + static_cast<int>(已达到) + (有月卡 ? 1 : 0);
}

bool 练气数据::可以跳过() const {
  return !GameConfig::送审包 && 跳过练气次数 < 跳过练气上限(资源管理器::Vip等级, 月卡数据::月卡剩余天数 >= 1);
}

bool 练气数据::向服务器读取练气信息() { return 练气信息返回处理(服务器请求C::提交byte(Frame(255, 22).u8(0))); }

bool 练气数据::练气信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  const bool 练气中 = reply.u8() == 1;
  const auto 气海 = reply.i64();
  const auto 开始 = reply.i64();
  const int 模式序号 = reply.i8();  // From 0, although a start counts the modes from 1.
  const int 已跳过 = reply.u8();

  练气状态 = 练气中;
  资源管理器::气海 = 气海;
  // The start is taken over only while a practice runs; otherwise the old one stays.
  if (练气中) 练气开始时间戳 = 开始;
  // A mode outside the table leaves the duration as it was.
  if (模式序号 >= 0 && 模式序号 < engine::count(练气模式表)) 练气所需时间 = 练气模式表.at(模式序号).练气所需时间;
  跳过练气次数 = 已跳过;
  return true;
}

// The silver shown stays as it is until the collection reports the new total.
bool 练气数据::向服务器发送练气接口(int 模式) {
  return 练气返回处理(服务器请求C::提交byte(Frame(255, 23).u8(模式).u8(0)), 模式);
}

bool 练气数据::练气返回处理(const Reply& reply, int 模式) {
  if (!回复成功(reply, 静默)) return false;
  练气状态 = true;
  // The answer's start time is not read, so the countdown begins at the local clock's now.
  练气开始时间戳 = 获取系统时间戳();
  // Modes count from 1 and the table from 0: mode 2 takes row 1, 28800 seconds. Any mode outside 1
  // to 3 makes at() throw.
  练气所需时间 = 练气模式表.at(模式 - 1).练气所需时间;
  return true;
}

std::optional<收气结果> 练气数据::向服务器发送收气接口(int 甲乙真气自动转化为气海) {
  return 收气返回处理(服务器请求C::提交byte(Frame(255, 24).u8(甲乙真气自动转化为气海).u8(0)));
}

std::optional<收气结果> 练气数据::收气返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return {};
  const int 真气个数 = reply.i32();
  const auto 银两 = reply.i64();
  const auto 气海 = reply.i64();
  const int 气海点数 = reply.i32();

  练气状态 = false;
  资源管理器::更新银两(银两);
  资源管理器::气海 = 气海;
  // The new qi is not fetched here; the flag marks the list for reading.
  真气数据::需要读取真气列表 = true;
  return 收气结果{真气个数, 气海点数};
}

Countdown 密室练气数据::剩余() const {
  constexpr std::int64_t 高级练气所需时间 = 86400, 每次广告减少 = 28800;
  // Each ad brings the end 8 hours nearer: after two, a 24-hour practice lasts 8 hours from its
  // start.
  return Countdown::until(高级练气开始时间戳 + 高级练气所需时间 - 广告减少时间次数 * 每次广告减少);
}

void 密室练气数据::按需读取() {
  const auto 今日 = QRTM::数学工具::获取当前DateTime().date();
  // The day is noted only after a successful read, so a failed one is tried again at the next
  // call.
  if (上次读取日 != 今日 && 向服务器读取高级练气信息()) 上次读取日 = 今日;
}

bool 密室练气数据::向服务器读取高级练气信息() {
  return 高级练气信息返回处理(服务器请求C::提交byte(Frame(255, 210).u8(0)));
}

bool 密室练气数据::高级练气信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  const bool 练气中 = reply.u8() == 1;
  const auto 开始 = reply.i64();
  const int 今日 = reply.u8();
  const int 广告次数 = reply.u8();

  高级练气状态 = 练气中;
  if (练气中) 高级练气开始时间戳 = 开始;
  今日练气情况 = 今日;
  广告减少时间次数 = 广告次数;
  return true;
}

bool 密室练气数据::向服务器发送高级练气接口() { return 高级练气返回处理(服务器请求C::提交byte(Frame(255, 211).u8(0))); }

bool 密室练气数据::高级练气返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();

  高级练气状态 = true;
  高级练气开始时间戳 = 获取系统时间戳();
  今日练气情况 = 1;
  // Reductions belong to one practice; left over, they would shorten the new one.
  广告减少时间次数 = 0;
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  return true;
}

bool 密室练气数据::向服务器发送高级收气接口() { return 高级收气返回处理(服务器请求C::提交byte(Frame(255, 212).u8(0))); }

bool 密室练气数据::高级收气返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  const auto 奖励 = reply.list(reply.i16(), 解析返回字节工具::读取奖励);

  // Has to come before the read at the end, whose answer may set the state anew.
  高级练气状态 = false;
  UIManager::instance->通用奖励弹出(奖励);
  // A practice begun yesterday leaves today's still to be had.
  按需读取();
  return true;
}
