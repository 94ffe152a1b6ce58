// What a unit shows of itself: its portrait and health, its queue of words, its highlight and its death.
#include "battle/replay/unit/battle_unit.h"

#include "battle/replay/effects/effect_pool.h"
#include "battle/replay/effects/effect_words.h"
#include "battle/replay/effects/look_animation.h"
#include "core/account.h"
#include "core/ui/atlas.h"
#include "core/ui/sound.h"
#include "data/disciple_table.h"
#include "data/pictures.h"

using engine::Color;
using engine::Ease;
using engine::Routine;

namespace {

constexpr Color 受击色{1, 0.5f, 0.5f}, 第二轮血量色{0, 0.37f, 0.76f};
constexpr auto 关闭等待 = 0.3s;

}  // namespace

void 战斗单位C::created() {
  const auto TF = node();
  方位 = TF.setting<float>("方位", -1);
  品质框 = TF.child("左头像").image();
  角色渲染器 = TF.child("左头像/角色").image();
  血条 = TF.child("血量bg/血量").image();
  残血条 = TF.child("血量bg/残血").image();
  T血量 = TF.text("T血量");
  Tname = TF.text("怪物名");
  G败北 = TF.child("败北");
  格挡tx = TF.child("格挡tx");
  护盾tx = TF.child("护盾tx");
  受击tx = TF.child("受击");
  涅槃特效 = TF.child("涅槃");
  连击字 = TF.child("连击字");
  格挡反击拳头tx = TF.child("格挡反击拳头tx");
  特效位置父物体 = TF.child("特效位置父物体");

  浮字 = TF.child("浮字");
  伤害弹字 = T普伤字 = 浮字.text("T普伤字");
  T暴击字 = 浮字.text("T暴击字");
  暴字 = 浮字.child("暴字");
  挡字 = 浮字.child("挡字");
  透字 = 浮字.child("透击tx");
  回命tx = 浮字.child("Relive");
  Talk = 浮字.child("Talk");

  伤害弹字初始位置_暴击 = T暴击字.position();
  伤害弹字初始位置_普攻 = T普伤字.position();
  护盾初始透明度 = 护盾tx.opacity();
}

// Call this once the unit stands in its slot and before 撤下 or 初始化数据, since 撤下 puts the unit back
// at the place stored here. The remains and the words then no longer hang under the unit's node,
// so hiding the unit does not hide them.
void 战斗单位C::分层(const Node& 地面层, const Node& 浮字层) {
  TF_初始位置 = node().position();
  G败北.setParent(地面层, Node::Keep::PlaceOnScreen);
  浮字.setParent(浮字层, Node::Keep::PlaceOnScreen);
}

void 战斗单位C::初始化数据(int 弟子ID, int 血量, int 血量颜色) {
  撤下();
  if (弟子ID == 0) return;

  角色渲染器.set(GameConfig::get弟子图(弟子ID));
  角色渲染器.setOutlined(当前角色().战斗角色描边 == 1);
  品质框.set(图集C::品质框图.at(static_cast<int>(GameConfig::get弟子元Data(弟子ID).品质)));
  Tname.set(GameConfig::获取弟子元数据_名字带颜色(弟子ID));
  T血量.setColor(血量颜色 != 0 ? 第二轮血量色 : Color::white);
  // The maximum must be set before 血条渐变, which divides by it.
  血量max = 血量;
  残血条.setFill(1);
  血条渐变(血量);
  node().show();
}

// A skipped battle leaves sequences half played, and none of that may reach the slot's next fighter.
void 战斗单位C::撤下() {
  // The routines are cancelled before the tweens, so that none resumes and starts a new tween on a
  // part already reset.
  停止动画();
  auto 部件组 = 浮字.children();
  部件组.insert(部件组.end(), {node(), G败北, 格挡tx, 护盾tx, 受击tx, 涅槃特效, 连击字, 格挡反击拳头tx});
  for (const auto& 部件 : 部件组) {
    部件.killTweens();
    部件.hide();
  }
  // The loop hid this along with the other children of 浮字, but 闪避 hangs its word beneath it and
  // never shows it itself.
  浮字.child("闪字位").show();
  node().setPosition(TF_初始位置);
  node().setScale(单位初始尺寸);
  node().setOpacity(1);
  for (const auto* look : {"fallen", "charge", "lunge"}) node().setLook(look, 0.f);
  护盾tx.setOpacity(护盾初始透明度);
  角色渲染器.setTint(Color::white);
  高亮时间 = 0s;
  // A cancelled 伤害弹字升起 never reaches its closing count, so without this reset the number would
  // stay up after the next hit.
  伤害弹字打开序号 = 0;
}

void 战斗单位C::入场(engine::Vec2 起点, Seconds 延迟) {
  node().setPosition(起点);
  node().setOpacity(0);
  node().fadeTo(1, 0.2s).delay(延迟);
  node().moveTo(TF_初始位置, 0.38s).ease(Ease::OutBack).delay(延迟);
}

void 战斗单位C::播放(Routine 动画) { 播放(engine::launch(std::move(动画))); }

void 战斗单位C::播放(engine::Job 动画) {
  // Finished jobs are dropped whenever one is added, so the list does not grow through a long
  // battle.
  std::erase_if(进行中的动画, [](const auto& 旧动画) { return !旧动画.running(); });
  进行中的动画.push_back(std::move(动画));
}

void 战斗单位C::停止动画() {
  for (const auto& 动画 : std::exchange(进行中的动画, {})) 动画.cancel();
}

// The main bar jumps at once, and the one behind it waits 0.25s and then slides to the same fill.
// With 300 left of 1200 both end at 0.25; a maximum of 0 gives an empty bar instead of a division
// by zero.
void 战斗单位C::血条渐变(int 剩余血量) const {
  血条.setFill(血量max > 0 ? static_cast<float>(剩余血量) / static_cast<float>(血量max) : 0);
  残血条.killTweens();
  残血条.fillTo(血条.fill(), 0.4s).delay(0.25s);
  显示血量(剩余血量);
}

bool 战斗单位C::切换护盾(int 特效ID) const {
  const auto 特效 = static_cast<新版特效字枚举>(特效ID);
  if (特效 != 新版特效字枚举::打开护盾 && 特效 != 新版特效字枚举::关掉护盾) return false;
  护盾tx.show(特效 == 新版特效字枚举::打开护盾);
  return true;
}

void 战斗单位C::打开关闭护盾(int 打开还是关闭) const { 护盾tx.fadeTo(打开还是关闭 == 1 ? 0.6f : 0, 0.2s); }

// Turning the shield on or off takes effect at once and is not queued; the count returned is then
// that of the words already waiting.
int 战斗单位C::缓存待展示特效(int 特效ID, int 剩余血量) {
  if (!切换护盾(特效ID)) 缓存待播放特效list.emplace_back(特效ID, 剩余血量);
  return engine::count(缓存待播放特效list);
}

// Words go out one at a time: the flag is set before the pool is called, and the next word waits
// until it is cleared.
void 战斗单位C::frame() {
  if (播放弹字中) return;
  if (!缓存待播放特效list.empty()) {
    const auto [特效ID, 剩余血量] = 缓存待播放特效list.front();
    缓存待播放特效list.pop_front();
    播放弹字中 = true;
    poolMgr::instance->播放弹字特效(特效ID, *this, {0, 25}, 剩余血量);
  }
  // The tint is taken off once, in the frame where the remaining time reaches 0; after that the
  // first test fails.
  if (高亮时间 > 0s && (高亮时间 -= engine::time::delta()) <= 0s) 角色渲染器.setTint(Color::white);
}

void 战斗单位C::disabled() {
  缓存待播放特效list.clear();
  播放弹字中 = false;
}

void 战斗单位C::受击高亮效果(bool 是否技能) {
  受击tx.show();
  播放(playThrough(受击tx, 0.35s));
  角色渲染器.setTint(受击色);
  高亮时间 = 是否技能 ? 0.3s : 0.135s;
}

// One look serves both ways, from 0 to 1 for a fall and from 1 to 0 for the rise in 涅槃.
void 战斗单位C::设置战败(bool 战败) { 播放(animateLook(node(), "fallen", 战败 ? 0 : 1, 战败 ? 1 : 0, 0.28s)); }

Routine 战斗单位C::死亡效果() {
  设置战败(true);
  音乐音效管理器::播放音效(死亡音效);
  co_await 关闭等待;
  node().hide();
  G败北.show();
  播放(playThrough(G败北, 1s));
}

void 战斗单位C::播放对白(int 对白ID) const { poolMgr::instance->播放对白(Talk.child(0).text(), 对白ID); }
