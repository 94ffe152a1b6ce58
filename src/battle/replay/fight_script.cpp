// The ops of the fight script. Only waits, great skills and dialogue hold the script up; all else runs side by side.
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "battle/replay/battle_screen.h"
#include "battle/replay/effects/effect_pool.h"
#include "battle/replay/effects/look_animation.h"
#include "data/art_table.h"

using engine::Seconds;

namespace {

enum 指令码 {
  等待 = 0,
  普攻 = 1,
  被普攻 = 2,
  被技能 = 4,
  格挡普攻 = 5,
  格挡技能 = 6,
  回合 = 10,
  单体技能 = 11,
  群体技能 = 12,
  被反击 = 13,
  涅槃 = 14,
  弹字 = 66,
  大技能 = 67,
  对白 = 68,
  护盾 = 69,
};

// Several operands pack three values into one byte, a decimal digit each.
struct 三位数 {
  int 百, 十, 个;
  explicit 三位数(int 值) : 百(值 / 100), 十(值 / 10 % 10), 个(值 % 10) {}
};

struct 受击 {
  bool 在左边, 闪避;
  int 序号, 技能ID;
  受击结果 结果;
};

受击 读取受击(Reply& in, bool 是技能) {
  const 三位数 方位暴击格挡(in.u8()), 闪避序号击杀(in.u8());
  const int 技能ID = 是技能 ? in.u8() : 0;
  const 受击结果 结果{.是否暴击 = 方位暴击格挡.十 == 1,
                      .是否格挡 = 方位暴击格挡.个 == 1,
                      .受到伤害 = in.i32(),
                      .击杀状态 = static_cast<击杀状态>(闪避序号击杀.个),
                      .剩余血量 = in.i32()};
  return {.在左边 = 方位暴击格挡.百 == 1,
          .闪避 = 闪避序号击杀.百 == 1,
          .序号 = 闪避序号击杀.十,
          .技能ID = 技能ID,
          .结果 = 结果};
}

struct 反击 {
  bool 在左边, 格挡的是技能;
  int 序号;
  受击结果 结果;
};

反击 读取反击(Reply& in) {
  const int 序号 = in.u8();
  const 三位数 方位击杀(in.u8());
  const bool 格挡的是技能 = in.u8() == 1;
  const 受击结果 结果{.受到伤害 = in.i32(), .击杀状态 = static_cast<击杀状态>(方位击杀.十), .剩余血量 = in.i32()};
  return {.在左边 = 方位击杀.百 == 1, .格挡的是技能 = 格挡的是技能, .序号 = 序号, .结果 = 结果};
}

// What the banner says of a skill as it is cast: nothing for one that is not in use.
std::optional<std::string> 亮出的技能名(int 技能ID) {
  const auto& 天赋 = 武功Config::查看天赋武功元数据(技能ID);
  if (天赋.ID != 技能ID || 天赋.武功名字 == "未启用") return std::nullopt;
  return 天赋.武功名字;
}

}  // namespace

Seconds 战斗UICnew::执行指令(int 指令, int 长度, Reply& in) {
  switch (指令) {
    case 等待: {
      const int 整秒 = in.u8();
      return 整秒 * 1s + in.u8() * 0.1s;
    }
    case 普攻: 普攻指令(in); break;
    case 被普攻: 受击指令(in, false); break;
    case 被技能: 受击指令(in, true); break;
    case 格挡普攻: 读取单位(in).格挡普攻并反击(); break;
    case 格挡技能: 读取单位(in).格挡技能并反击(); break;
    case 回合: 回合指令(in); break;
    case 单体技能: 技能指令(in, false); break;
    case 群体技能: 技能指令(in, true); break;
    case 被反击: 被反击指令(in); break;
    case 涅槃: {
      auto& 单位 = 读取单位(in);
      const int 技能ID = in.u8();
      单位.涅槃效果new(技能ID, in.i32());
      break;
    }
    case 弹字: 弹字指令(in, 长度 == 8); break;
    case 大技能: poolMgr::instance->播放大技能动画(in.skip(1).i16()); return 2s;
    // A call's object is evaluated before its arguments.
    case 对白: 读取单位(in).播放对白(in.u8()); return 2s;
    case 护盾: 读取单位(in).打开关闭护盾(in.u8()); break;
    default: break;
  }
  return 0s;
}

// What the report plays that takes longest to make the first time is made while the battle loads: the effects of each
// skill, as many as it shows at once, which the pool makes up to what it keeps. A hit shows its effect half a second
// after its strike and a dodge at once, and an effect lasts its lifetime, so strikes of one skill closer together than
// that share no effect.
void 战斗UICnew::备好特效() const {
  const Seconds 相隔 = poolMgr::instance->特效存活时间() + 0.5s;
  std::map<int, 技能特效需要> 各技能;
  for (const auto* 列表 : {&战报.第一轮战斗_战报, &战报.第二轮战斗_战报}) {
    Reply in(*列表);
    if (列表->empty()) continue;
    in.at(0);
    Seconds 时刻 = 0s;
    std::map<int, std::vector<Seconds>> 出手;  // by skill: its strikes whose effects may still be shown
    while (in.remaining() >= 2) {
      const int 指令 = in.u8(), 长度 = in.u8();
      if (长度 > in.remaining()) break;
      const int 下一条 = in.cursor() + 长度;
      if (指令 == 等待 && 长度 >= 2) {
        const int 整秒 = in.u8();
        时刻 += 整秒 * 1s + in.u8() * 0.1s;
      }
      if (指令 == 大技能 || 指令 == 对白) 时刻 += 2s;
      if (指令 == 被技能 && 长度 >= 3) {
        const int 技能ID = in.skip(2).u8();
        auto& 还在 = 出手[技能ID];
        std::erase_if(还在, [&](Seconds 那时) { return 时刻 - 那时 >= 相隔; });
        还在.push_back(时刻);
        auto& 需要 = 各技能[技能ID];
        需要.同时 = std::max(需要.同时, engine::count(还在));
        需要.一击 = std::max(需要.一击, int(std::ranges::count(还在, 时刻)));
      }
      in.at(下一条);
    }
  }
  poolMgr::instance->备好技能特效(各技能);
}

战斗单位C& 战斗UICnew::读取单位(Reply& in) {
  const int 序号 = in.u8();
  return 获取目标人战斗单位(in.u8() == 1, 序号);
}

void 战斗UICnew::普攻指令(Reply& in) {
  auto& 出手者 = 读取单位(in);
  const bool 是否连击 = in.u8() == 1;
  出手者.普攻动画(是否连击, 读取单位(in).node());
}

void 战斗UICnew::技能指令(Reply& in, bool 群体) {
  auto& 出手者 = 读取单位(in);
  const int 技能ID = in.i16();
  const bool 是否连击 = in.u8() == 1;
  if (群体) 出手者.群体技能动画(技能ID, 是否连击);
  else 出手者.单体技能动画(是否连击, 读取单位(in).node());
  亮出技能名(技能ID, 出手者.在左边());
}

void 战斗UICnew::受击指令(Reply& in, bool 是技能) {
  const auto 这一击 = 读取受击(in, 是技能);
  const auto& 结果 = 这一击.结果;
  auto& 目标 = 获取目标人战斗单位(这一击.在左边, 这一击.序号);
  if (这一击.闪避) return 是技能 ? 目标.被技能闪避动画(这一击.技能ID) : 目标.被普攻闪避动画();
  if (是技能) 目标.被技能伤害动画(结果, 这一击.技能ID);
  else 目标.被普攻伤害动画(结果);
  if (结果.是否暴击) 震屏(是技能 ? 0.5s : 0.2s);
}

void 战斗UICnew::被反击指令(Reply& in) {
  const auto 这一击 = 读取反击(in);
  获取目标人战斗单位(这一击.在左边, 这一击.序号).受到对方的格挡反击_普攻(这一击.结果, 这一击.格挡的是技能);
}

// A wait is the time to draw what the ops after it will show first, the names of their skills, the pictures of their
// effects and the numbers of their hits, for those are the slowest things to draw in their frames. A fault in the
// report is left for the op itself to meet.
void 战斗UICnew::预画下一段(Reply in) {
  std::vector<int> 亮出特效;  // by skill: their pictures come after the numbers, which are more of them and sooner
  std::vector<int> 大技能们;
  while (in.remaining() >= 2) {
    const int 指令 = in.u8(), 长度 = in.u8();
    if (长度 > in.remaining()) break;
    const int 下一条 = in.cursor() + 长度;
    if (指令 == 等待) {
      if (长度 < 2 || in.u8() > 0 || in.u8() > 0) break;  // a wait of no time is played straight through
    } else if ((指令 == 单体技能 || 指令 == 群体技能) && 长度 >= 4) {
      if (const auto 名字 = 亮出的技能名(in.skip(2).i16())) 战场.child("技能名").text("文字").drawAhead(*名字);
    } else if ((指令 == 被普攻 && 长度 >= 10) || (指令 == 被技能 && 长度 >= 11)) {
      const auto 这一击 = 读取受击(in, 指令 == 被技能);
      auto* 目标 = 找单位(这一击.在左边, 这一击.序号);
      if (目标 && 指令 == 被技能 && std::ranges::find(亮出特效, 这一击.技能ID) == 亮出特效.end()) {
        亮出特效.push_back(这一击.技能ID);
      }
      if (目标 && !这一击.闪避) 目标->预画伤害弹字(这一击.结果, 指令 == 被技能);
    } else if (指令 == 大技能 && 长度 >= 3) {
      大技能们.push_back(in.skip(1).i16());
    } else if (指令 == 被反击 && 长度 >= 11) {
      const auto 这一击 = 读取反击(in);
      if (auto* 目标 = 找单位(这一击.在左边, 这一击.序号)) 目标->预画伤害弹字(这一击.结果, false);
    }
    in.at(下一条);
  }
  if (!poolMgr::instance) return;
  for (const int 技能ID : 亮出特效) poolMgr::instance->预画技能特效(技能ID);
  for (const int 大技能ID : 大技能们) poolMgr::instance->预画大技能动画(大技能ID);
}

// This op alone gives the side before the index.
void 战斗UICnew::弹字指令(Reply& in, bool 带血量) {
  const int 方位 = in.u8(), 序号 = in.u8(), 特效ID = in.u8();
  const bool 特效是技能产出 = in.u8() == 1;
  获取目标人战斗单位(方位 == 1, 序号).通用战斗弹字特效(特效ID, 带血量 ? in.i32() : -1, 特效是技能产出);
}

void 战斗UICnew::回合指令(Reply& in) {
  战斗结算管理器C::本场战斗回合 = in.u8();
  T战斗回合数.set("回合{}/{}", 战斗结算管理器C::本场战斗回合, in.u8());
}

void 战斗UICnew::亮出技能名(int 技能ID, bool 左边) {
  const auto 名字 = 亮出的技能名(技能ID);
  if (!名字) return;
  const auto 横幅 = 战场.child("技能名");
  横幅.text("文字").set(*名字);
  横幅.setLook("own", 左边);
  横幅.setLook("skill", 技能ID);
  技能名动画.cancel();
  技能名动画 = playThrough(横幅, 1.2s);
}

void 战斗UICnew::震屏(Seconds 延迟) {
  after(延迟, [this] {
    战场.killTweens();
    战场.setPosition({});
    战场.shakePosition({14, 18}, 0.25s, 24);
  });
}
