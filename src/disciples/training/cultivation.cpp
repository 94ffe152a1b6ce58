#include "disciples/training/cultivation.h"

#include "activities/tasks/task_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "disciples/disciple_store.h"
#include "shell/bag/bag_store.h"

namespace 弟子培养 {
namespace {

using 服务器请求C::提交byte;

constexpr int 每次消耗 = 5;
constexpr int 培养任务 = 5;

constexpr std::string_view 未成功提示 = "网络波动,培养未成功,请稍后重试!";

// Unlike a fresh roll, a waiting one has one figure for both values.
std::optional<结果> 培养信息返回处理(Reply& reply) {
  if (reply.status() == 0) return {};
  结果 待定{reply.at(3).u8(), reply.u8()};
  待定.上升 = reply.u8();
  待定.下降 = 待定.上升 += reply.u8();
  return 待定;
}

std::optional<结果> 培养返回处理(Reply reply) {
  if (!回复成功(reply, 未成功提示)) return {};
  结果 新结果{reply.at(3).u8(), reply.u8()};
  新结果.下降 = reply.i16();
  新结果.上升 = 新结果.下降 + reply.i16();
  背包config::修改物品数量(培养丹, reply.i32());
  return 新结果;
}

// True once the server has answered: the roll is over either way.
bool 放弃返回处理(const Reply& reply) {
  回复成功(reply);
  return !reply.missing();
}

std::optional<结果> 向服务器发送培养(const 弟子newData& 弟子, int 培养倍数) {
  // Martial study has the same command; the server tells them apart by the frame's length.
  return 培养返回处理(提交byte(Frame(142).i16(弟子.唯一ID).u8(培养倍数).u8(0)));
}

void 同意返回处理(int 弟子ID, Reply& reply) {
  if (!回复成功(reply, 未成功提示)) return;
  const auto [攻, 防, 血, 内, 潜力] = std::array{reply.at(3).i32(), reply.i32(), reply.i32(), reply.i32(), reply.i32()};
  新弟子数据C::弟子修改属性相关(弟子ID, 攻, 防, 血, 内, 潜力);
}

}  // namespace

bool 向服务器读取培养信息(const 弟子newData& 弟子, std::optional<结果>& 待定) {
  auto reply = 提交byte(Frame(141).i16(弟子.唯一ID).u8(0));
  if (!有回复(reply)) return false;
  待定 = 培养信息返回处理(reply);
  return true;
}

std::optional<结果> 执行培养(const 弟子newData& 弟子, int 培养倍数) {
  if (背包config::获取道具数量(培养丹) < 培养倍数 * 每次消耗) {
    toast("培养丹不足啦");
    return {};
  }
  每日任务Data::做任务(培养任务);
  return 向服务器发送培养(弟子, 培养倍数);
}

bool 向服务器发送同意(const 弟子newData& 弟子) {
  auto reply = 提交byte(Frame(143).i16(弟子.唯一ID).u8(1).u8(0));
  同意返回处理(弟子.唯一ID, reply);
  return !reply.missing();
}

bool 向服务器发送放弃(const 弟子newData& 弟子) {
  return 放弃返回处理(提交byte(Frame(143).i16(弟子.唯一ID).u8(0).u8(0)));
}

}  // namespace 弟子培养
