/*
 * Sends the requests that change owned qi or fragments and applies each answer locally. A sender
 * builds a frame, submits it and passes the reply to a handler, which checks for success before it
 * reads or changes anything, so a refusal leaves local data alone. Levels and locks are patched in
 * place, while a smelt or a composition raises the flag that makes the qi list be read again.
 */
#include "qi/qi_changes.h"

#include <array>

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "engine/checked.h"
#include "qi/qi_store.h"
#include "shell/player/resources.h"

namespace 真气数据 {
namespace {

bool 更改真气锁定状态返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  const auto 唯一ID = reply.i64();
  const int 锁定状态 = reply.u8();

  // The stored lock is the one the server answers with, not the one sent. A qi that has left the
  // list is passed over, and the call still succeeds.
  if (const auto 目标 = 根据ID获取真气(唯一ID)) 目标->锁定状态 = 锁定状态;
  return true;
}

bool 真气合成返回处理(const Reply& reply, int 碎片id) {
  if (!回复成功(reply)) return false;
  需要读取真气列表 = true;
  // The stack is charged here because only the qi list is flagged for rereading, not the
  // fragments.
  消耗真气碎片(碎片id, 真气碎片data::所需数量);
  return true;
}

// Element k is 480 × 2^k.
constexpr std::array<int, 15> 经验需求{480,    960,    1920,   3840,   7680,    15360,   30720,  61440,
                                       122880, 245760, 491520, 983040, 1966080, 3932160, 7864320};

int 品质偏移(int 品质) {
  switch (品质) {
    case 真气品质::金: return 2;
    case 真气品质::紫: return 1;
    case 真气品质::绿: return -1;
    default: return 0;
  }
}

bool 强化返回处理(Reply reply, 真气运行Data& 真气) {
  if (!回复成功(reply)) return false;
  const auto 气海 = reply.i64();

  ++真气.真气等级;
  资源管理器::气海 = 气海;
  return true;
}

bool 进阶返回处理(Reply reply, 真气运行Data& 真气, std::int64_t 消耗ID) {
  if (!回复成功(reply)) return false;
  const auto 气海 = reply.i64();

  ++真气.真气进阶等级;
  资源管理器::气海 = 气海;
  删除真气(消耗ID);
  return true;
}

std::optional<std::int64_t> 熔炼返回处理(Reply reply) {
  if (!回复成功(reply)) return std::nullopt;
  const auto 气海 = reply.i64();

  // This reply carries the gain, so it is added; the other two replies carry the balance and
  // replace it.
  资源管理器::气海 += 气海;
  熔炼后重读真气列表();
  return 气海;
}

}  // namespace

// Raised first, so that a read which is refused, lost or cut short still leaves the next look to read again.
void 熔炼后重读真气列表() {
  需要读取真气列表 = true;
  需要读取真气列表.refresh(向服务器读取真气列表);
}

std::optional<std::int64_t> 向服务器发送熔炼(const 真气运行Data& 真气) {
  return 熔炼返回处理(服务器请求C::提交byte(Frame(255, 65).i64(真气.唯一ID).u8(0)));
}

std::optional<std::int64_t> 向服务器发送批量熔炼(const std::vector<std::int64_t>& ID组) {
  auto 请求 = Frame(255, 66).u8(engine::count(ID组));
  for (const auto ID : ID组) 请求.i64(ID);
  return 熔炼返回处理(服务器请求C::提交byte(请求.u8(0)));
}

// At level 3, gold reads element 5, 15360, and green element 2, 1920. Level plus shift must lie
// within 0 to 14, or at() throws.
int 根据等级算出下一级经验(const 真气运行Data& 真气) { return 经验需求.at(真气.真气等级 + 品质偏移(真气.品质())); }

bool 向服务器发送强化(真气运行Data& 真气) {
  return 强化返回处理(服务器请求C::提交byte(Frame(255, 26).i64(真气.唯一ID).u8(0)), 真气);
}

bool 向服务器发送进阶(真气运行Data& 真气, std::int64_t 消耗ID) {
  return 进阶返回处理(服务器请求C::提交byte(Frame(255, 188).i64(真气.唯一ID).i64(消耗ID).u8(0)), 真气, 消耗ID);
}

bool 更改真气锁定状态接口(const 真气运行Data& 目标) {
  return 更改真气锁定状态返回处理(服务器请求C::提交byte(Frame(255, 114).i64(目标.唯一ID).u8(目标.锁定状态).u8(0)));
}

bool 向服务器发送合成真气接口(int 碎片id) {
  return 真气合成返回处理(服务器请求C::提交byte(Frame(255, 209).i16(碎片id).u8(0)), 碎片id);
}

}  // namespace 真气数据
