/*
 * Reads the player's numbers and pills from the server and asks for the recovery of the three
 * pools. Each request hands its reply straight to a handler, which writes the store. 恢复到期的资源 is
 * meant to be called repeatedly: it compares each pool with the server-corrected clock and sends a
 * request when one is due.
 */
#include <array>

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "equipment/gear/equipment_store.h"
#include "qi/qi_store.h"
#include "shell/player/resources.h"
#include "shell/tutorial/guidance.h"

namespace 资源管理器 {
namespace {

// Holds references to the store's own variables, so writing through an entry changes the store,
// even though the table is constant.
struct 资源池 {
  int& 当前;
  const int& 上限;
  const std::int64_t& 恢复时间;
  std::int64_t& 上次恢复;
};

// By 恢复类型.
constexpr std::array<资源池, 3> 资源池表{{
    {体力, 体力Max, 体力恢复时间, 上次恢复体力时间戳},
    {元气, 元气Max, 元气恢复时间, 上次恢复元气时间戳},
    {精力, 精力Max, 精力恢复时间, 上次恢复精力时间戳},
}};

}  // namespace

bool 向服务器读取资源信息() { return 资源信息返回处理(服务器请求C::提交byte(Frame(227).u8(0))); }

// Read whole before anything is written, so that a reply cut short leaves the store as it was.
bool 资源信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  // Each read takes the next bytes of the reply, so the order and widths of these lines are the
  // message format and must not be rearranged.
  const int 新等级 = reply.i16();
  const int 新门派经验 = reply.i32();
  const int 新Vip等级 = reply.i16();
  const int 新元宝 = reply.i32();
  const int 新金叶子 = reply.i32();
  const auto 新银两 = reply.i64();
  const int 新天气 = reply.u8();
  std::array<int, 3> 各池;
  for (auto& 数值 : 各池) 数值 = reply.i32();
  std::array<std::int64_t, 3> 各池恢复;
  for (auto& 时间戳 : 各池恢复) 时间戳 = reply.i64();
  const int 新功力 = reply.i32();
  const int 新参悟经验 = reply.i32();
  const int 新引导进度 = reply.u8();
  const int 新气势 = reply.i32();
  const auto 服务器时间 = reply.i64();
  auto 新门派名字 = reply.text8();
  const int 一键熔炼次数 = reply.u8();
  const int 新广告积分 = reply.i32();
  const int 一键分解次数 = reply.u8();
  const int 新领取过神秘码 = reply.u8();

  等级 = 新等级;
  当前门派经验 = static_cast<float>(新门派经验);
  Vip等级 = 新Vip等级;
  元宝 = 新元宝;
  金叶子 = 新金叶子;
  银两 = 新银两;
  天气 = 新天气;
  for (std::size_t i = 0; i < 资源池表.size(); ++i) {
    资源池表.at(i).当前 = 各池.at(i);
    资源池表.at(i).上次恢复 = 各池恢复.at(i);
  }
  功力num = 新功力;
  参悟经验 = 新参悟经验;
  Guidance::引导进度 = 新引导进度;
  气势 = 新气势;
  // The recovery times above are compared with this corrected clock, not with the device's own.
  QRTM::数学工具::setServerTime(服务器时间);
  门派名字 = std::move(新门派名字);
  新装备数据C::今日一键熔炼次数 = 一键熔炼次数;
  广告积分 = 新广告积分;
  真气数据::今日一键分解次数 = 一键分解次数;
  领取过神秘码 = 新领取过神秘码;
  return true;
}

bool 向服务器读取丹药库存() { return 丹药库存返回处理(服务器请求C::提交byte(Frame(150).u8(0))); }

bool 丹药库存返回处理(Reply reply) {
  if (!回复成功(reply, "丹药库存读取失败")) return false;
  // The whole list is unpacked before the first pill is stored. Pills that the reply leaves out
  // keep their old count.
  const auto 库存 = reply.list(reply.u16(), [](Reply& row) { return std::pair{row.u16(), row.i32()}; });

  for (const auto& [id, num] : 库存) 更新丹药(std::to_string(id), num);
  return true;
}

void 体力元气精力恢复接口(int 类型) {
  // The reply does not say which pool it is for, so the handler looks it up here; this must be set
  // before the request is sent.
  本次恢复类型 = 类型;
  体力元气精力恢复返回处理(服务器请求C::提交byte(Frame(240).u8(类型).u8(0)));
}

void 体力元气精力恢复返回处理(Reply reply) {
  if (!回复成功(reply, "恢复失败!", 静默)) return;
  // This is the pool's new total, not the amount gained, so it replaces the old value.
  const int 数值 = reply.i32();
  const auto 时间戳 = reply.i64();

  const auto& 池 = 资源池表.at(本次恢复类型);
  池.当前 = 数值;
  池.上次恢复 = 时间戳;
  刷新顶栏();
}

void 恢复到期的资源() {
  for (const int 类型 : {恢复体力, 恢复元气, 恢复精力}) {
    const auto& 池 = 资源池表.at(类型);
    // Also skips a pool filled beyond its maximum.
    if (池.当前 >= 池.上限) continue;
    const auto 现在 = QRTM::数学工具::获取系统时间戳();
    // With a last recovery at 1000 and an interval of 1800, the request goes out from 2800 on.
    if (现在 - 池.上次恢复 < 池.恢复时间) continue;
    池.上次恢复 = 现在;  // So that a failed request waits a whole interval, not one frame.
    体力元气精力恢复接口(类型);
  }
}

}  // namespace 资源管理器
