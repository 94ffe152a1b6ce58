/*
 * Reads, eats and makes up the two daily meals, keeping the result in the flags that the screen
 * draws from. Each request hands its reply to a handler that changes nothing unless the reply
 * succeeded, then records the meal and updates the player's resources.
 */
#include "activities/meal/meal_store.h"

#include <tuple>

#include "activities/hub/hub_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "monetisation/notices/announcements_screen.h"
#include "shell/player/resources.h"

namespace 吃鸡数据 {
namespace {

void 记下已吃(int 时段) {
  // A number that is neither meal leaves both flags alone.
  if (时段 == 晚上) 吃晚上叫花鸡情况 = 1;
  else if (时段 == 中午) 吃中午叫花鸡情况 = 1;
}

}  // namespace

void 向服务器读取吃鸡信息() {
  const 奇遇状态::加载期间 加载中;
  吃鸡信息返回处理(服务器请求C::提交byte(Frame(204).u8(0)));
}

bool 吃鸡信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  // Braces evaluate from left to right, so the first byte is midday and the second is evening.
  std::tie(吃中午叫花鸡情况, 吃晚上叫花鸡情况) = std::tuple{reply.u8(), reply.u8()};
  return true;
}

bool 吃叫花鸡接口() { return 吃叫花鸡返回处理(服务器请求C::提交byte(Frame(205).u8(0))); }

bool 吃叫花鸡返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,吃葡萄未成功,请稍后重试!")) return false;
  // The server decides which meal was eaten; the request does not name one.
  const int 时段 = reply.u8();
  const int 体力 = reply.i32();

  记下已吃(时段);
  公告C::添加充值判断积分(5);
  资源管理器::更新体力(体力);
  toast("吃葡萄成功，体力恢复");
  return true;
}

bool 补吃叫花鸡接口(int 补吃时间段) {
  // The make-up reply does not name the meal, so the number sent is passed along to the handler.
  return 补吃叫花鸡返回处理(服务器请求C::提交byte(Frame(206).u8(补吃时间段)), 补吃时间段);
}

bool 补吃叫花鸡返回处理(Reply reply, int 补吃时间段) {
  if (!回复成功(reply, "网络波动,补吃葡萄未成功,请稍后重试!")) return false;
  const int 体力 = reply.i32();
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();

  记下已吃(补吃时间段);
  资源管理器::更新体力(体力);
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  toast("补吃葡萄成功，体力恢复");
  return true;
}

}  // namespace 吃鸡数据
