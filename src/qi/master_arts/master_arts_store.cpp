/*
 * Keeps the six arts in step with the server and works out their bonuses and upgrade costs. The
 * server sends only levels and progress; the bonus is derived here whenever an art is stored.
 * Answers are read in full before the shared arts change.
 */
#include "qi/master_arts/master_arts_store.h"

#include "activities/hub/hub_store.h"
#include "battle/lineup/lineup_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "data/constants.h"
#include "disciples/disciple_store.h"
#include "engine/checked.h"

namespace 掌门诀数据 {
namespace {

// Indexed by 类型, so the order must match the enum 字诀类型.
constexpr std::array 各级加成{GameConfig::掌门诀每级血量加成, GameConfig::掌门诀每级攻击加成,
                              GameConfig::掌门诀每级防御加成, GameConfig::掌门诀每级内力加成,
                              GameConfig::掌门诀每级抗加成,   GameConfig::掌门诀每级伤加成};

掌门诀Data 字诀(int 类型, int 等级, int 魄力) { return {类型, 等级 * 每级加成(类型), 魄力, 等级}; }

}  // namespace

int 每级加成(int 类型) { return 各级加成.at(类型); }

// Grows by 6 a level: 6 at level 0, 36 at level 5.
int 根据当前等级计算掌门决初级升级经验(int 等级) { return 等级 * 6 + 6; }

// Grows by 16 a level: 16 at level 0, 96 at level 5.
int 根据当前等级计算掌门决抗升级经验(int 等级) { return 等级 * 16 + 16; }

int 升级所需魄力(const 掌门诀Data& 字诀) {
  return 字诀.类型 == 抗字诀 ? 根据当前等级计算掌门决抗升级经验(字诀.等级)
                             : 根据当前等级计算掌门决初级升级经验(字诀.等级);
}

bool 向服务器读取资源信息() {
  const 奇遇状态::加载期间 加载中;
  return 资源返回处理(服务器请求C::提交byte(Frame(213).u8(0)));
}

bool 资源返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return false;
  // Each art comes as level, then progress, in the order of the enum. They are gathered here and
  // replace the shared arts in one step.
  std::array<掌门诀Data, 6> 读到{};
  for (int 类型 = 0; 类型 < engine::count(读到); ++类型) {
    const auto 等级 = reply.u32();
    const auto 魄力 = reply.u32();
    读到.at(类型) = 字诀(类型, static_cast<int>(等级), static_cast<int>(魄力));
  }
  const int 一键次数 = reply.u8();

  字诀组 = 读到;
  今日一键升级次数 = 一键次数;
  return true;
}

bool 升级字诀(int 类型, int 魂魄id) {
  return 升级字诀返回处理(服务器请求C::提交byte(Frame(214).u8(类型).i16(魂魄id).u8(0)), 类型, 魂魄id);
}

bool 升级字诀返回处理(Reply reply, int 类型, int 魂魄id) {
  if (!回复成功(reply, "网络波动,升级未成功,请稍后重试!")) return false;
  const auto 等级 = reply.u32();
  const auto 魄力 = reply.u32();

  toast("升级成功");
  阵容数据::需要重新读取面板数据 = true;
  字诀组.at(类型) = 字诀(类型, static_cast<int>(等级), static_cast<int>(魄力));
  // The whole group of souls was fed, so its count goes to 0, which also drops it from the picker.
  新弟子数据C::更新弟子魂魄(魂魄id, 0);
  return true;
}

}  // namespace 掌门诀数据
