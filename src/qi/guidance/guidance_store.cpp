/*
 * Asks the server for the guidance experience and for raises, and copies its answers into the
 * shared state. One-level and five-level raises differ only in the request; a single handler
 * stores both results.
 */
#include "qi/guidance/guidance_store.h"

#include <vector>

#include "battle/lineup/lineup_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "disciples/disciple_store.h"

namespace 指点数据 {

bool 向服务器读取指点信息() { return 指点信息返回处理(服务器请求C::提交byte(Frame(255, 4).u8(0))); }

bool 指点信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  指点经验值 = reply.i64();
  return true;
}

bool 提升一级接口(int 弟子ID) {
  return 提升一级返回处理(弟子ID, 服务器请求C::提交byte(Frame(255, 5).i16(弟子ID).u8(0)));
}

bool 提升五级接口(int 弟子ID) {
  return 提升五级返回处理(弟子ID, 服务器请求C::提交byte(Frame(255, 6).i16(弟子ID).u8(0)));
}

bool 提升一级返回处理(int 弟子ID, Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  // The remaining experience, the new level and the disciple's own experience come in this order,
  // and are all read before anything is stored.
  const auto 经验 = reply.i64();
  const int 等级 = reply.i16();
  const int 弟子经验 = reply.i32();

  指点经验值 = 经验;
  // A disciple not found in the store is skipped, but the experience spent is still recorded.
  if (const auto 弟子 = 新弟子数据C::根据唯一ID获取弟子(弟子ID)) {
    弟子->弟子等级 = 等级;
    弟子->弟子经验值 = 弟子经验;
  }
  const std::vector<int> 升级的弟子ID组{弟子ID};
  新弟子数据C::向服务器读取指定弟子组基础属性(升级的弟子ID组);
  阵容数据::需要重新读取面板数据 = true;
  return true;
}

// The five-level answer has the one-level layout.
bool 提升五级返回处理(int 弟子ID, Reply reply) { return 提升一级返回处理(弟子ID, std::move(reply)); }

}  // namespace 指点数据
