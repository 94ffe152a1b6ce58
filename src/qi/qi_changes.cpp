#include "qi/qi_changes.h"

#include "core/net/gateway.h"
#include "qi/qi_store.h"

namespace 真气数据 {
namespace {

bool 更改真气锁定状态返回处理(Reply reply) {
  if (!reply.ok()) return 网络波动();
  const auto 唯一ID = reply.i64();
  const int 锁定状态 = reply.u8();

  if (const auto 目标 = 根据ID获取真气(唯一ID)) 目标->锁定状态 = 锁定状态;
  return true;
}

bool 真气合成返回处理(const Reply& reply, int 碎片id) {
  if (!reply.ok()) return 网络波动();
  需要读取真气列表 = true;
  消耗真气碎片(碎片id, 真气碎片data::所需数量);
  return true;
}

}  // namespace

bool 更改真气锁定状态接口(const 真气运行Data& 目标) {
  return 更改真气锁定状态返回处理(服务器请求C::提交byte(Frame(255, 114).i64(目标.唯一ID).u8(目标.锁定状态).u8(0)));
}

bool 向服务器发送合成真气接口(int 碎片id) {
  return 真气合成返回处理(服务器请求C::提交byte(Frame(255, 209).i16(碎片id).u8(0)), 碎片id);
}

}  // namespace 真气数据
