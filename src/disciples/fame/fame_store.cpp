/*
 * Exchanges a disciple's fame with the server and pays for each step out of the local stock. Both
 * replies carry the same six values, which go into the record in one assignment.
 */
#include "disciples/fame/fame_store.h"

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "disciples/disciple_store.h"
#include "disciples/stale_lineup.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace 声望数据 {
namespace {

auto 声望字段(弟子newData& 弟子) {
  // The tuple holds references, so assigning to it writes the record. Its order must match 读取声望.
  return std::tie(弟子.声望星级, 弟子.声望等级, 弟子.声望攻, 弟子.声望防, 弟子.声望血, 弟子.声望内);
}

auto 读取声望(Reply& reply) {
  // Braces guarantee that the reads run from left to right; as arguments in parentheses their
  // order would be open.
  return std::tuple{reply.u8(), reply.u8(), reply.i32(), reply.i32(), reply.i32(), reply.i32()};
}

void 扣除升级所需材料(const 弟子newData& 弟子) {
  const auto& 配置 = 当前配置(弟子);
  for (const int 灵珠 : 配置.所需灵珠) 背包config::消耗物品(灵珠, 1);
  背包config::消耗物品(灵气, 配置.所需声望);
  资源管理器::use银两(配置.所需银两);
  if (配置.所需魂魄 > 0) 新弟子数据C::消耗弟子魂魄(弟子.唯一ID, 配置.所需魂魄);
}

}  // namespace

const 声望配置& 当前配置(const 弟子newData& 弟子) { return 所需灵珠配置表.at(弟子.声望星级 * 10 + 弟子.声望等级); }

bool 获取弟子声望信息接口(弟子newData& 弟子) {
  return 获取弟子声望信息返回处理(弟子, 服务器请求C::提交byte(Frame(255, 140).i16(弟子.唯一ID).u8(0)));
}

bool 获取弟子声望信息返回处理(弟子newData& 弟子, Reply reply) {
  if (!回复成功(reply)) return false;
  声望字段(弟子) = 读取声望(reply);
  弟子.读取过声望信息 = true;
  return true;
}

bool 升级弟子声望接口(弟子newData& 弟子) {
  return 升级弟子声望返回处理(弟子, 服务器请求C::提交byte(Frame(255, 141).i16(弟子.唯一ID).u8(0)));
}

bool 升级弟子声望返回处理(弟子newData& 弟子, Reply reply) {
  if (!回复成功(reply)) return false;
  const auto 新声望 = 读取声望(reply);

  // The cost is looked up by the old star and level, so it must be paid before the new ones are
  // written: a step from 3星9级 pays row 39, not row 40.
  扣除升级所需材料(弟子);
  toast("升级成功!");
  声望字段(弟子) = 新声望;
  标记阵容属性过期(弟子);
  return true;
}

}  // namespace 声望数据
