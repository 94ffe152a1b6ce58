/*
 * Reads the bounty's state and claims its rewards in turn, with the progress from the server
 * choosing which reward comes next.
 */
#include "activities/bounty/bounty_store.h"

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "data/minor_tables.h"
#include "disciples/disciple_store.h"

namespace 侠客行数据 {

// The bound is tested first, since at() would throw once all four are claimed.
bool 可领下一个() { return 侠客行进度 < 奖励数 && 新弟子数据C::get已抽出甲弟子数量() >= 侠客行要求.at(侠客行进度); }

void 向服务器读取资源信息() { 资源信息返回处理(服务器请求C::提交byte(Frame(255, 49).u8(0))); }

bool 资源信息返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,请稍后重试!!", 静默)) return false;
  const auto 结束 = reply.i64();
  const int 进度 = reply.u8();

  活动结束时间戳 = 结束;
  侠客行进度 = 进度;
  return true;
}

bool 领赏接口() { return 领赏返回处理(服务器请求C::提交byte(Frame(255, 50).u8(0))); }

bool 领赏返回处理(const Reply& reply) {
  if (!回复成功(reply, 领取失败提示, 静默)) return false;
  // No reward is read from the reply; the progress picks it, so this must come before the
  // increment.
  const auto 奖励 = GameConfig::侠客行奖励List.at(侠客行进度);

  UIManager::instance->通用奖励弹出({奖励});
  ++侠客行进度;
  return true;
}

}  // namespace 侠客行数据
