#include "qi/boats/boat_store.h"

#include "activities/tasks/task_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/rewards/reward_data.h"
#include "core/ui/ui_manager.h"
#include "shell/bag/bag_store.h"

namespace 行舟数据 {

namespace {

constexpr int 寻宝任务ID = 7;
constexpr float 半小时 = 0.5f * 3600;

void 设置持续时间(int 倍数) {
  持续时间倍数 = 倍数;
  持续时间 = static_cast<float>(倍数) * 半小时;
}

}  // namespace

bool 向服务器读取资源信息() { return 行舟资源返回处理(服务器请求C::提交byte(Frame(252).u8(0))); }

// The day's count is the server's, and it has spent no token on a trip that has not set out: so while idle the
// slots carry none, or the player could add past the limit, and a slot taken off could count below none.
bool 行舟资源返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return false;
  const int 今日 = reply.u8();
  const int 当前 = reply.u8();
  const int 已用 = reply.u8();
  std::int64_t 开始 = 行舟开始时间戳;
  int 倍数 = 持续时间倍数;
  auto 弟子 = 行舟弟子;
  std::array<int, 位置数> 令{};
  if (当前 != 空闲) {
    开始 = reply.i64();
    倍数 = reply.u8();
    for (auto& id : 弟子) id = reply.i16();
    for (auto& 数量 : 令) 数量 = reply.u8();
  }

  今日行舟状态 = 今日;
  当前行舟状态 = 当前;
  今日已使用行舟令数量 = 已用;
  行舟开始时间戳 = 开始;
  设置持续时间(倍数);
  行舟弟子 = 弟子;
  使用行舟令数量 = 令;
  return true;
}

bool 行舟接口() {
  Frame frame(253);
  for (const int id : 行舟弟子) frame.i16(id);
  for (const int 数量 : 使用行舟令数量) frame.u8(数量);
  return 行舟接口返回处理(服务器请求C::提交byte(frame.u8(0)));
}

bool 行舟接口返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,寻宝未成功,请稍后重试!", 静默)) return false;
  const auto 开始 = reply.i64();
  const int 剩余寻宝符 = reply.i32();
  const int 倍数 = reply.u8();

  每日任务Data::做任务(寻宝任务ID);
  行舟开始时间戳 = 开始;
  背包config::修改物品数量(寻宝符ID, 剩余寻宝符);
  设置持续时间(倍数);
  今日行舟状态 = 1;
  当前行舟状态 = 行舟中;
  return true;
}

std::optional<std::vector<归来弟子>> 完成行舟接口() {
  Frame frame(103, 61);
  for (int i = 0; i < 13; ++i) frame.u8(0);
  return 完成行舟接口返回处理(服务器请求C::提交byte(frame));
}

std::optional<std::vector<归来弟子>> 完成行舟接口返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示, 静默)) return std::nullopt;
  std::vector<归来弟子> 归来 = reply.list(reply.u8(), [](Reply& r) {
    归来弟子 一个{.弟子ID = r.i16()};
    一个.奖励 = r.list(r.u8(), 解析返回字节工具::读取奖励);
    return 一个;
  });

  当前行舟状态 = 空闲;
  使用行舟令数量 = {};
  for (const auto& 一个 : 归来) 奖励Data::通用奖励获得(一个.奖励);
  return 归来;
}

}  // namespace 行舟数据
