/*
 * Sends the qi-training requests and reads the answers into a 练功状态 or a run count. Balances and
 * pills arrive as new totals that replace the held ones, so nothing is deducted locally.
 */
#include "qi/training/training_store.h"

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace 练功数据 {
namespace {

constexpr std::string_view 练功失败 = "网络波动,练功未成功,请稍后重试!";

// Takes the reply by reference and reads on from where the caller stopped, so everything ahead of
// these three fields, the run count included, must already have been read.
练功状态 读取状态(Reply& reply, int 已练功次数) {
  练功状态 状态{.已练功次数 = 已练功次数};
  状态.当前练功进度 = reply.u8();
  状态.当前翻倍系数 = reply.u8();
  状态.累计未收功力 = reply.i16();
  return 状态;
}

std::optional<练功状态> 经脉资源返回处理(Reply reply) {
  if (!回复成功(reply, "资源获取失败!", 静默)) return std::nullopt;
  const int 次数 = reply.i16();
  return 读取状态(reply, 次数);
}

std::optional<练功状态> 练功返回处理(Reply reply) {
  if (!回复成功(reply, 练功失败)) return std::nullopt;
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  const int 练功丹 = reply.i32();
  const int 好运丹 = reply.i32();
  const int 次数 = reply.i16();
  const auto 状态 = 读取状态(reply, 次数);

  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  背包config::修改物品数量(练功丹ID, 练功丹);
  背包config::修改物品数量(好运丹ID, 好运丹);
  return 状态;
}

std::optional<int> 收功返回处理(Reply reply) {
  if (!回复成功(reply, 练功失败, 静默)) return std::nullopt;
  const int 次数 = reply.i16();
  const int 功力 = reply.i32();

  资源管理器::更新功力(功力);
  return 次数;
}

}  // namespace

// The price depends on the step already reached. Step 5 needs none, as the screen then offers only
// collecting.
int 继续练功价格(int 当前练功进度) {
  switch (当前练功进度) {
    case 1:
    case 2: return 50;
    case 3: return 80;
    case 4: return 160;
    default: return 0;
  }
}

std::optional<练功状态> 向服务器读取资源信息() { return 经脉资源返回处理(服务器请求C::提交byte(Frame(207).u8(0))); }

std::optional<练功状态> 练功接口(bool 使用蜂蜜) {
  return 练功返回处理(服务器请求C::提交byte(Frame(208).u8(使用蜂蜜 ? 1 : 0).u8(0)));
}

std::optional<int> 收攻方法() { return 收功返回处理(服务器请求C::提交byte(Frame(209).u8(0))); }

}  // namespace 练功数据
