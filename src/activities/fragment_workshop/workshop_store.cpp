/*
 * Sends the workshop's requests and books the answers into the player's resources and the static
 * state of 碎片坊数据. Each request function passes its reply to a paired handler, which gives false or
 * nullopt if 回复成功 rejects it. Otherwise the handler reads its fields in wire order before it
 * writes, so a reply abandoned midway leaves nothing half booked.
 */
#include "activities/fragment_workshop/workshop_store.h"

#include "core/net/gateway.h"
#include "data/disciple_table.h"
#include "data/qi_table.h"
#include "disciples/disciple_store.h"
#include "engine/checked.h"
#include "qi/qi_store.h"
#include "shell/player/resources.h"

namespace 碎片坊请求 {
namespace {

struct 总额 {
  int 元宝 = 0, 金叶子 = 0;
};

总额 读取总额(Reply& reply) {
  const int 元宝 = reply.i32();
  return {元宝, reply.i32()};
}

void 入账(总额 新总额) {
  资源管理器::更新元宝(新总额.元宝);
  资源管理器::更新金叶子(新总额.金叶子);
}

}  // namespace

bool 向服务器发送兑换(碎片坊数据::运行data_& 兑换Data) {
  return 兑换返回处理(服务器请求C::提交byte(Frame(255, 233).u8(兑换Data.序号).u8(0)), 兑换Data);
}

bool 兑换返回处理(Reply reply, 碎片坊数据::运行data_& 兑换Data) {
  if (!回复成功(reply)) return false;
  const auto 新总额 = 读取总额(reply);
  const int 怒气 = reply.u8();
  const bool 开启 = reply.u8() == 1;

  入账(新总额);
  碎片坊数据::怒气值 = 怒气;
  碎片坊数据::玲珑王猜拳开启状态 = 开启;
  // The reply brings totals for the currencies but no fragment counts, so those are moved here by
  // the row's own figures.
  真气数据::消耗真气碎片(兑换Data.需求真气ID, 兑换Data.需求数量());
  真气数据::获得真气碎片(兑换Data.兑换真气ID, 兑换Data.兑换数量());
  兑换Data.购买情况 = 1;
  return true;
}

bool 刷新碎片坊接口() { return 刷新碎片坊返回处理(服务器请求C::提交byte(Frame(255, 232).u8(0))); }

bool 刷新碎片坊返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  入账(读取总额(reply));
  return true;
}

bool 增加杠杆接口() { return 增加杠杆返回处理(服务器请求C::提交byte(Frame(255, 228).u8(0))); }

bool 增加杠杆返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  const auto 新总额 = 读取总额(reply);
  const int 杠杆 = reply.u8();

  入账(新总额);
  碎片坊数据::杠杆 = 杠杆;
  return true;
}

std::optional<猜拳结果> 确认出拳接口(int 当前选择出拳) {
  return 确认出拳返回处理(服务器请求C::提交byte(Frame(255, 227).u8(当前选择出拳).u8(0)));
}

std::optional<猜拳结果> 确认出拳返回处理(Reply reply) {
  if (!回复成功(reply)) return std::nullopt;
  猜拳结果 结果;
  结果.玲珑王出拳 = reply.u8();
  结果.结果 = reply.u8();
  结果.魂魄数量 = reply.u8();
  const int 怒气 = reply.u8();
  const bool 开启 = reply.u8() == 1;
  结果.碎片ID = reply.u8();
  // The fragment number matters only on a loss, and is checked before any state changes.
  if (结果.结果 == 失败 && !真气数据::真气元数据配置.contains(结果.碎片ID)) {
    engine::fail("the workshop gave a fragment of no qi: {}", 结果.碎片ID);
  }

  碎片坊数据::怒气值 = 怒气;
  碎片坊数据::玲珑王猜拳开启状态 = 开启;
  // The stake lasts for one game, whatever its outcome.
  碎片坊数据::杠杆 = 0;
  // The 玲珑王 is no beast of the client's table, so his souls are left to the server's own count.
  const bool 可记魂魄 = GameConfig::弟子config.contains(玲珑王弟子ID);
  // A win or draw whose souls cannot be booked falls to the second test and fails it, so nothing
  // is added.
  if ((结果.结果 == 胜利 || 结果.结果 == 平局) && 可记魂魄) 新弟子数据C::增加弟子魂魄(玲珑王弟子ID, 结果.魂魄数量);
  else if (结果.结果 == 失败) 真气数据::获得真气碎片(结果.碎片ID, 1);
  return 结果;
}

}  // namespace 碎片坊请求
