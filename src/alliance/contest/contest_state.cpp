#include "alliance/contest/contest_state.h"

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"

namespace {

using 服务器请求C::提交byte;

constexpr int 报名日 = 1;
constexpr int 报名截止时 = 19;

}  // namespace

宗盟赛况::信息结果 宗盟赛况::向服务器读取紫禁之巅信息() { return 紫禁之巅信息返回处理(提交byte(Frame(255, 16).u8(0))); }

宗盟赛况::信息结果 宗盟赛况::紫禁之巅信息返回处理(Reply reply) {
  // The tournament's screen sends the same request and reads a five-byte answer; a server that speaks that layout
  // gives the page nothing it can read, which is a failed read like any other rather than a fault every few seconds.
  constexpr int 报名部分长度 = 14;
  if (!回复成功(reply)) return 信息结果::失败;
  if (reply.size() < 报名部分长度) {
    网络波动();
    return 信息结果::失败;
  }
  auto 最新 = *this;
  最新.紫禁之巅报名情况 = reply.u8();
  最新.今天周几 = reply.u8();
  最新.是否在报名阶段 = reply.u8();
  最新.距离紫禁之巅比赛开始时间戳 = reply.i64();
  最新.紫禁之巅选择的赛道 = reply.u8();
  最新.剩余血量百分比 = reply.u8();

  const bool 已报名 = 最新.紫禁之巅报名情况 == 1;
  const int 时 = QRTM::数学工具::获取当前DateTime().hour();
  if (!已报名 && ((最新.今天周几 == 报名日 && 时 >= 报名截止时) || 最新.今天周几 == 2)) {
    *this = 最新;
    toast("您未报名，请下周一前来报名参加");
    return 信息结果::未报名;
  }

  最新.第二天轮次 = reply.u8();
  if (最新.第二天轮次 == 0) 最新.剩余血量百分比 = 100;
  最新.本期报名人数 = reply.i32();
  最新.紫禁之巅参加的榜单 = reply.u8() != 0 ? "天榜" : "地榜";
  *this = 最新;
  return 信息结果::已读;
}

bool 宗盟赛况::报名紫禁之巅接口() {
  return 报名紫禁之巅返回处理(提交byte(Frame(255, 17).u8(紫禁之巅选择的赛道).u8(0)));
}

bool 宗盟赛况::报名紫禁之巅返回处理(Reply reply) {
  constexpr int 重复报名 = 101, 没有论剑排名 = 102;
  if (reply.status() == 重复报名) return toast("不可重复报名!"), false;
  if (reply.status() == 没有论剑排名) return toast("宗主当前没有论剑排名，无法报名!"), false;
  if (!回复成功(reply)) return false;
  const auto 目标 = reply.i64();

  紫禁之巅报名情况 = 1;
  距离紫禁之巅比赛开始时间戳 = 目标;
  ++本期报名人数;
  return true;
}

// The server takes whatever lineup the player has now.
void 宗盟赛况::提交紫禁之巅阵容接口() { 提交紫禁之巅阵容返回处理(提交byte(Frame(255, 19).u8(0))); }

void 宗盟赛况::提交紫禁之巅阵容返回处理(const Reply& reply) {
  if (!回复成功(reply)) return;
  toast("提交成功!");
}

void 宗盟赛况::向服务器读取首次筛选结果() { 首次筛选结果返回处理(提交byte(Frame(255, 20).u8(0))); }

void 宗盟赛况::向服务器读取第一天第二轮筛选结果() { 首次筛选结果返回处理(提交byte(Frame(255, 69).u8(0))); }

// Both screenings answer alike; the second's flag comes only once it has been held.
void 宗盟赛况::首次筛选结果返回处理(Reply reply) {
  if (!回复成功(reply, "获取失败!", 静默)) return;
  const int 首轮 = reply.u8();
  const bool 有第二轮 = reply.size() > 2;
  const int 第二轮 = 有第二轮 ? reply.u8() : 紫禁之巅首日第二轮晋级情况;

  紫禁之巅首轮晋级情况 = 首轮;
  紫禁之巅首日第二轮晋级情况 = 第二轮;
}

void 宗盟赛况::向服务器读取紫禁之巅最终结果() { 紫禁之巅最终结果返回处理(提交byte(Frame(255, 79).u8(0))); }

void 宗盟赛况::紫禁之巅最终结果返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return;
  const int 所在联盟 = reply.u8();
  const int 预测联盟 = reply.u8();

  紫禁之巅所在联盟最终排名 = 所在联盟;
  紫禁之巅预测联盟最终排名 = 预测联盟;
}
