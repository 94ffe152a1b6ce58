/*
 * Pours the three drinks and keeps their free draws. A pour picks the free or the paid command,
 * sends it, and credits what came back to the disciple, soul, item and currency stores before the
 * caller gets the result. Each sender hands its reply to a handler that checks for success before
 * it reads. The drinks are told apart by address, so callers must pass the shared objects and not
 * copies.
 */
#include "disciples/tavern/tavern_store.h"

#include "activities/tasks/task_store.h"
#include "battle/lineup/lineup_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "disciples/disciple_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "shell/tutorial/guidance.h"

namespace 酒楼数据 {
namespace {

constexpr int 每日免费小酌 = 5, 豪饮任务 = 4, 金色万能魂魄 = 70;

bool 付得起(const 酒& 酒_) {
  return 背包config::获取道具数量(酒_.令牌) > 0 || 资源管理器::判断金叶子与元宝是否满足(酒_.价格);
}

// The braces read the fields from left to right, in the reply's order. 小酌 stops after the first
// three, so its sect level and activity fields keep their defaults.
结果 读取结果(const 酒& 酒_, Reply& reply) {
  结果 所得{reply.at(1).u16(), reply.u8() == 1, reply.u8() == 1};
  if (&酒_ == &小酌) return 所得;
  所得.门派新等级 = reply.i16();
  所得.是否有活动 = reply.at(20).u8() == 1;
  if (所得.是否有活动) {
    所得.抽中的活动魂魄ID = reply.i16();
    所得.抽中的活动魂魄数量 = reply.u8();
  }
  return 所得;
}

// Souls come as 30 for grade 甲 and 15 otherwise. Activity souls are added on top, and an ID of 0
// means there are none.
void 入账(const 结果& 所得) {
  if (所得.是否抽的是魂魄) 新弟子数据C::增加弟子魂魄(所得.抽中的弟子ID, 所得.本次出的魂魄数量());
  else 新弟子数据C::新增弟子(所得.抽中的弟子ID);
  if (所得.抽中的活动魂魄ID > 0) 新弟子数据C::增加弟子魂魄(所得.抽中的活动魂魄ID, 所得.抽中的活动魂魄数量);
}

}  // namespace

// At most one draw is restored, however long ago the wait ended. 痛饮 waits 86'400 seconds, which is
// one day.
void 酒::恢复免费次数() {
  if (免费次数 < 1 && 距离免费().over()) 免费次数 = 1;
}

bool 向服务器读取资源信息() { return 酒楼资源返回处理(服务器请求C::提交byte(Frame(137).u8(0))); }

bool 酒楼资源返回处理(Reply reply) {
  if (!回复成功(reply, "资源获取失败!", 静默)) return false;
  const int 已用小酌 = reply.u8();
  // Braces again fix the order of the two reads, and both must come before the list, whose length
  // precedes its entries.
  const std::tuple 时间戳{reply.i64(), reply.i64()};
  可抽甲列表 = reply.list(reply.i16(), &Reply::i16);
  // The server sends draws used, not draws left: 2 used leaves 3.
  小酌.免费次数 = 每日免费小酌 - 已用小酌;
  std::tie(痛饮.上次使用免费时间戳, 豪饮.上次使用免费时间戳) = 时间戳;
  return true;
}

std::optional<结果> 饮酒(酒& 酒_) {
  const bool is免费 = 酒_.免费次数 > 0;
  if (!is免费 && !付得起(酒_)) {
    toast("{}", &酒_ == &痛饮 ? "训练师大人，您的灵石不够啦" : "训练师，灵石不够了，您再看看");
    return {};
  }
  if (&酒_ == &豪饮) 每日任务Data::做任务(豪饮任务);
  return 饮酒返回处理(酒_, 服务器请求C::提交byte(Frame(is免费 ? 酒_.免费命令 : 酒_.付费命令).u8(0)));
}

std::optional<结果> 饮酒返回处理(酒& 酒_, Reply reply) {
  if (!回复成功(reply, fmt::format("{}失败!", 酒_.名字), 静默)) return {};
  const auto 所得 = 读取结果(酒_, reply);
  const int 元宝 = reply.at(7).i32();
  const int 金叶子 = reply.i32();
  const bool 相关数据已变 = reply.u8() == 1;
  const int 剩余令牌 = reply.i32();

  // This repeats the test by which 饮酒 chose the command, so the count must not be lowered before
  // this point. Stamping the time restarts the countdown.
  if (酒_.免费次数 > 0) {
    --酒_.免费次数;
    酒_.上次使用免费时间戳 = QRTM::数学工具::获取系统时间戳();
  }
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  // A new kind needs no flag for the codex's sets: 入账 files it, and they read their totals again when the
  // number of obtained kinds has changed.
  if (相关数据已变 && &酒_ == &小酌) 阵容数据::需要重新读取面板数据 = true;
  背包config::修改物品数量(酒_.令牌, 剩余令牌);
  if (&酒_ != &小酌) Guidance::关闭引导();
  入账(所得);
  return 所得;
}

bool 转化万能魂魄发送服务器请求(int 弟子ID) {
  return 转化万能魂魄返回处理(服务器请求C::提交byte(Frame(255, 110).i16(弟子ID).u8(0)));
}

bool 转化万能魂魄返回处理(Reply reply) {
  if (!回复成功(reply, "转化失败!")) return false;
  const int 弟子ID = reply.i16();
  const int 魂魄数 = reply.i32();
  const int 万能魂魄数 = reply.i32();

  // Both figures are new totals from the server, so they replace the stored ones.
  新弟子数据C::更新弟子魂魄(弟子ID, 魂魄数);
  背包config::修改物品数量(金色万能魂魄, 万能魂魄数);
  toast("恭喜训练师转化成功!");
  return true;
}

}  // namespace 酒楼数据
