/*
 * Turns a battle reply into a settlement and a report, and passes both on. The settlement is kept
 * in 本场战斗结算 until 战斗结束打开战斗结算 shows it, while the report goes straight to the battle screen. The
 * readers consume the reply in order, settlement first, so they cannot be called the other way
 * round.
 */
#include "battle/replay/battle_reply.h"

#include "battle/replay/battle_screen.h"
#include "battle/replay/settlement_screen.h"
#include "core/net/answer.h"
#include "data/constants.h"
#include "engine/log.h"

namespace 战斗结算管理器C {

void 接收战斗结算(战斗结算 结算_) {
  // A new object each time: whoever still holds the last settlement keeps it unchanged.
  本场战斗结算 = std::make_shared<const 战斗结算>(std::move(结算_));
  engine::log("服务器战斗结果 -------------- {}", 本场战斗结算->战斗结果);
  engine::log("服务器战斗结果类型 -------------- {}", 本场战斗结算->战斗结果类型);
}

void 战斗结束打开战斗结算(bool 重播开启) {
  if (战斗类型 == 血战 || 战斗类型 == 回放 || !本场战斗结算) return;
  UIManager::instance->OpenUI_不关闭其他UI("战斗结算");
  UIManager::instance->已创建页面("战斗结算").get<战斗结算C>().接收本场战斗结算(本场战斗结算, 重播开启);
}

void 设置跳过按钮开关(bool state) {
  if (战斗UICnew::instance) 战斗UICnew::instance->设置跳过按钮开关(state);
}

}  // namespace 战斗结算管理器C

namespace 解析返回字节工具 {
namespace {

engine::Bytes 读取列表(Reply& reply) {
  // A 16-bit count and then that many bytes, so a list of 3 takes 5 bytes.
  return reply.list(reply.i16(), [](Reply& in) { return static_cast<std::uint8_t>(in.u8()); });
}

void 播放战报(战斗结果 战报, const std::string& 左名字, const std::string& 右名字) {
  战斗结算管理器C::客户端战斗结果 = 战报.是否胜利 ? 1 : 2;
  // Opening comes first, because the battle screen sets its instance in created.
  UIManager::instance->OpenUI_不关闭其他UI(GameConfig::战斗模块字符串);
  if (GameConfig::战斗测试版本) 战斗UICnew::instance->接收战报数据(std::move(战报), 左名字, 右名字);
}

}  // namespace

战斗结算 读取战斗结算(Reply& reply) {
  engine::log("战斗结果游标 == {}", reply.cursor());
  // Braced initialisers run from left to right, so the order of these fields is the order of the
  // reply. Moving one shifts every read after it; the same holds in 读取战报.
  战斗结算 结算{.战斗结果 = reply.u8(),
                .战斗结果类型 = reply.u8(),
                .最新门派经验 = reply.i32(),
                .最新门派等级 = reply.i16(),
                .add门派经验 = reply.i16(),
                .add银两 = reply.i32(),
                .弟子获得经验值 = reply.i32()};
  // Each entry is 6 bytes, the experience before the level.
  for (int 剩余 = reply.u8(); 剩余 > 0; --剩余) {
    结算.弟子最新经验List.push_back(reply.i32());
    结算.弟子最新等级List.push_back(reply.i16());
  }
  结算.奖励list = 通用奖励list返回处理(reply);
  engine::log("奖励list.c = {}", 结算.奖励list.size());
  return 结算;
}

战斗结果 读取战报(Reply& reply) {
  return {.是否胜利 = reply.u8() == 1,
          .战斗结果类型 = reply.u8(),
          .左边气势 = reply.i16(),
          .右边气势 = reply.i16(),
          .第一轮入场_战报 = 读取列表(reply),
          .开战前buff展示_战报 = 读取列表(reply),
          .第一轮战斗_战报 = 读取列表(reply),
          .第一轮开战前弹字_战报 = 读取列表(reply),
          .第二轮入场_战报 = 读取列表(reply),
          .第二轮战斗_战报 = 读取列表(reply),
          .第二轮开战前弹字_战报 = 读取列表(reply)};
}

void 通用战斗结果返回处理(Reply& reply) {
  if (!回复成功(reply, 静默)) return;
  战斗结算管理器C::接收战斗结算(读取战斗结算(reply));
}

void 战斗战报返回处理(Reply& reply, const std::string& 左名字, const std::string& 右名字) {
  if (!回复成功(reply, 静默)) return;
  播放战报(读取战报(reply), 左名字, 右名字);
}

void 战斗返回处理(Reply& reply, const std::string& 左名字, const std::string& 右名字) {
  if (!回复成功(reply, 静默)) return;
  接收战斗(读取战斗(reply), 左名字, 右名字);
}

战斗返回 读取战斗(Reply& reply) {
  auto 结算 = 读取战斗结算(reply);
  return {.结算 = std::move(结算), .战报 = 读取战报(reply)};
}

void 接收战斗(战斗返回 战斗, const std::string& 左名字, const std::string& 右名字) {
  战斗结算管理器C::接收战斗结算(std::move(战斗.结算));
  播放战报(std::move(战斗.战报), 左名字, 右名字);
}

}  // namespace 解析返回字节工具
