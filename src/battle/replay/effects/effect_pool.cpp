#include "battle/replay/effects/effect_pool.h"

#include <algorithm>
#include <array>
#include <vector>

#include "battle/replay/effects/effect_words.h"
#include "battle/replay/effects/look_animation.h"
#include "battle/replay/effects/skill_effect.h"
#include "battle/replay/unit/battle_unit.h"

using engine::Ease;
using engine::Node;
using engine::Routine;

namespace {

constexpr int 默认技能特效 = 45;
constexpr int 特效字数量 = 48;    // Four at once on each of twelve units.
constexpr int 技能特效上限 = 36;  // kept between battles: 4 to 6.5 MiB at most
constexpr int 盘古技能 = 130, 天魔技能 = 131;

constexpr std::array 剧情对白组 = {
    "嘿嘿,不把神器交给我,今天就让你陨落.",
    "休要废话,接招吧.",
    "开天辟地果然威力无比,只可惜你不是盘古本尊.",
    "神器不在他身上?给我仔细搜!",
};

Node 取出(std::queue<Node>& 队列) {
  const auto 队首 = 队列.front();
  队列.pop();
  return 队首;
}

}  // namespace

void poolMgr::created() {
  instance = this;
  技能特效模板 = node().descendant("技能特效模板");
  特效字模板 = node().descendant("特效字模板");
  闪字模板 = node().descendant("闪字模板");
  盘古动画 = node().descendant("盘古动画");
  天魔技能动画 = node().descendant("天魔技能动画");
}

void poolMgr::started() {
  while (engine::count(通用特效字组) < 特效字数量) 通用特效字组.push_back(特效字模板.clone());
}

void poolMgr::disabled() {
  盘古动画.hide();
  天魔技能动画.hide();
  for (const auto& 字 : 通用特效字组) 字.hide();
}

int poolMgr::有样子的技能(int 技能ID) const {
  return 技能ID < 0 || 技能ID >= 技能特效模板.setting<int>("skillCount") ? 默认技能特效 : 技能ID;
}

Node poolMgr::获取技能特效(int 技能ID) {
  技能ID = 有样子的技能(技能ID);
  if (auto& 队列 = 技能队列字典[技能ID]; !队列.empty()) return 取出(队列);
  return 新技能特效(技能ID);
}

// The first of a skill's effects reads its motion's template, which takes a few frames' worth of time: they are made
// while the battle loads, as many of each as the battle shows from one moment (a group skill's strike, one on each
// target). The pool keeps, of each skill, the most that it has shown from one moment, for up to a fixed number of
// effects, letting go first of the skills that were fought the longest ago. Strikes that come close together need
// more for a moment, which is rare: those are made as they strike and let go of as they end, a millisecond each.
// Made with the battle and kept to its end, they would share the heap with what the battle makes that outlives it,
// and what they leave free could not go back; keeping no more than the latest battle's need would make and drop
// effects each time the same fighters met again; keeping all that any battle ever needed would grow the pool by
// steps, whenever strikes happened to fall together.
void poolMgr::备好技能特效(const std::map<int, 技能特效需要>& 各技能) {
  std::map<int, 技能特效需要> 各样子;  // Skills without a look of their own share the fallback's effects.
  for (const auto& [技能ID, 需要] : 各技能) {
    auto& 合计 = 各样子[有样子的技能(技能ID)];
    合计.同时 += 需要.同时;
    合计.一击 += 需要.一击;
  }
  ++已备场数;
  for (const auto& [技能ID, 需要] : 各样子) {
    上次用到[技能ID] = 已备场数;
    留下个数[技能ID] = std::max(留下个数[技能ID], 需要.一击);
    技能队列字典[技能ID];  // so that its need counts below, kept or not
  }

  auto 要几个 = [&](int 技能ID) {
    const auto 要 = 各样子.find(技能ID);
    return 要 == 各样子.end() ? 0 : std::min(要->second.同时, 留下个数[技能ID]);
  };
  int 将有 = 0;
  for (const auto& [技能ID, 队列] : 技能队列字典) 将有 += std::max(engine::count(队列), 要几个(技能ID));
  // What lies beyond the battle's need is let go of before the rest is made, so that the new take the old's room.
  std::vector<int> 先放;
  for (const auto& [技能ID, 队列] : 技能队列字典) 先放.push_back(技能ID);
  std::ranges::stable_sort(先放, {}, [&](int 技能ID) {
    const auto 那场 = 上次用到.find(技能ID);
    return 那场 == 上次用到.end() ? 0 : 那场->second;
  });
  for (const int 技能ID : 先放) {
    auto& 队列 = 技能队列字典[技能ID];
    while (将有 > 技能特效上限 && engine::count(队列) > 要几个(技能ID)) {
      取出(队列).destroy();
      --将有;
    }
  }
  for (const auto& [技能ID, 需要] : 各样子) {
    auto& 队列 = 技能队列字典[技能ID];
    while (engine::count(队列) < 要几个(技能ID)) 队列.push(新技能特效(技能ID));
  }
}

void poolMgr::放回技能队列(const Node& 技能, int 技能ID) {
  auto& 队列 = 技能队列字典[技能ID];
  if (const auto 留下 = 留下个数.find(技能ID); 留下 != 留下个数.end() && engine::count(队列) >= 留下->second) {
    技能.destroy();
    return;
  }
  队列.push(技能);
}

// Every effect of a skill draws the same pictures, so one that waits shows what they will be. One in use has them
// drawn.
void poolMgr::预画技能特效(int 技能ID) {
  if (const auto 队列 = 技能队列字典.find(有样子的技能(技能ID)); 队列 != 技能队列字典.end() && !队列->second.empty()) {
    队列->second.front().drawPicturesInSpareTime();
  }
}

engine::Seconds poolMgr::特效存活时间() const { return engine::Seconds(技能特效模板.setting<float>("存活时间", 1)); }

Node poolMgr::新技能特效(int 技能ID) const {
  const auto 特效 = 技能特效模板.clone();
  特效.setName("技能特效");
  特效.setLook("skill", 技能ID);
  特效.get<技能特效>().技能ID = 技能ID;
  return 特效;
}

Node poolMgr::取闪字() { return 闪字队列.empty() ? 闪字模板.clone() : 取出(闪字队列); }

void poolMgr::播放弹字特效(int 特效ID, 战斗单位C& 单位, engine::Vec2 offset, int 血量) {
  start([](Routine 弹字, 战斗单位C& 所属) -> Routine {
    co_await 弹字;
    所属.播放弹字中 = false;
  }(弹出(特效ID, 单位, offset, 血量, 0s), 单位));
}

void poolMgr::播放弹字特效_战斗(int 特效ID, 战斗单位C& 单位, engine::Vec2 offset, int 血量, bool 特效是技能产出) {
  start(弹出(特效ID, 单位, offset, 血量, 特效是技能产出 ? 0.6s : 0s));
}

Routine poolMgr::弹出(int 特效ID, 战斗单位C& 单位, engine::Vec2 offset, int 剩余血量, engine::Seconds 延迟) {
  const auto 空闲 = std::ranges::find_if_not(通用特效字组, &Node::shown);
  if (空闲 == 通用特效字组.end()) co_return;

  const auto 字 = *空闲;
  字.killTweens();
  字.text("文字").set(特效字文本(特效ID));
  字.setScale(1);
  字.setWorldPosition(单位.站位() + offset);
  字.setOpacity(0);
  字.show();
  co_await 字.fadeTo(1, 0.1s).ease(Ease::Linear).delay(延迟);
  if (剩余血量 >= 0) 单位.显示血量(剩余血量);
  字.punchScale(0.65f, 0.2s).ease(Ease::Linear);
  co_await 字.fadeTo(0, 0.15s).ease(Ease::Linear).delay(0.5s);
  字.hide();
}

engine::Node poolMgr::大技能动画(int 大技能ID) const {
  return 大技能ID == 盘古技能 ? 盘古动画 : 大技能ID == 天魔技能 ? 天魔技能动画 : engine::Node();
}

void poolMgr::播放大技能动画(int 大技能ID) {
  if (const auto 动画 = 大技能动画(大技能ID)) start(播放全屏动画(动画, 大技能ID == 盘古技能 ? 3.8s : 3s));
}

void poolMgr::预画大技能动画(int 大技能ID) {
  if (const auto 动画 = 大技能动画(大技能ID)) 动画.drawPicturesInSpareTime();
}

Routine poolMgr::播放全屏动画(Node 动画, engine::Seconds 时长) {
  动画.show();
  co_await playThrough(动画, 时长);
  动画.hide();
}

void poolMgr::播放对白(const engine::Text& 对白组件, int 对话ID) {
  对白组件.set(剧情对白组.at(对话ID));
  const auto 气泡 = 对白组件.parent();
  气泡.show();
  // A tween of the text's own, so that a second line replaces the first one's ending.
  对白组件.killTweens();
  对白组件.scaleTo(1, 2s).onEnd([气泡] { 气泡.hide(); });
}
