// One fighter on the battle screen. Every operation starts a timed sequence and returns at once; the numbers all
// come from the report. A unit's position is at its feet.
#pragma once

#include <deque>

#include "engine/component.h"

enum class 击杀状态 { 没击杀, 击杀, 涅槃 };

// A hit as the report tells it.
struct 受击结果 {
  bool 是否暴击 = false;
  bool 是否格挡 = false;
  int 受到伤害 = 0;
  ::击杀状态 击杀状态 = ::击杀状态::没击杀;
  int 剩余血量 = 0;
};

class 战斗单位C : public engine::Component {
 public:
  using Node = engine::Node;
  using Routine = engine::Routine;
  using Seconds = engine::Seconds;

  // Hands over what must outlast the unit's fall: its remains go beneath all units, its numbers above all effects.
  void 分层(const Node& 地面层, const Node& 浮字层);

  // Id 0 leaves the slot empty.
  void 初始化数据(int 弟子ID, int 血量, int 血量颜色);
  void 撤下();
  void 入场(engine::Vec2 起点, Seconds 延迟);

  bool 在左边() const { return 方位 < 0; }
  engine::Vec2 初始位置() const { return TF_初始位置; }
  engine::Vec2 站位() const { return node().parent().toWorld(TF_初始位置); }  // On the canvas.
  void 显示血量(int 剩余血量) const { T血量.set("血{}", 剩余血量); }

  // Queues a word for before the fight, and returns how many are waiting.
  int 缓存待展示特效(int 特效ID, int 剩余血量);
  bool 播放弹字中 = false;

  void 播放对白(int 对白ID) const;
  void 打开关闭护盾(int 打开还是关闭) const;

  // Attacks.
  void 普攻动画(bool 是否连击, const Node& 目标位置);
  void 单体技能动画(bool 是否连击, const Node& 目标位置);
  void 群体技能动画(int 技能ID, bool 是否连击);

  // Defence.
  void 被普攻伤害动画(const 受击结果& 结果) { 播放(普攻受击(结果)); }
  void 预画伤害弹字(const 受击结果& 结果, bool 是技能) const;
  void 被技能伤害动画(const 受击结果& 结果, int 技能ID) { 播放(技能受击(结果, 技能ID)); }
  void 被普攻闪避动画() { 播放(闪避(0s, 0.12s, 0.17s)); }
  void 被技能闪避动画(int 技能ID);
  void 格挡普攻并反击() { 播放(反击拳头(0.5s)); }
  void 格挡技能并反击() { 播放(反击拳头(1.9s)); }
  void 受到对方的格挡反击_普攻(const 受击结果& 结果, bool 格挡的是技能) { 播放(被反击(结果, 格挡的是技能)); }
  void 涅槃效果new(int 技能ID, int 涅槃回复的血量) { 播放(涅槃(技能ID == 1 ? 1.6s : 1.0s, 涅槃回复的血量)); }

  // A health below 0 changes nothing.
  void 通用战斗弹字特效(int 特效ID, int 剩余血量, bool 特效是技能产出);

 private:
  enum 音效 { 单体技能音效 = 0, 群体技能音效 = 1, 受击音效 = 2, 闪避音效 = 4, 格挡音效 = 5, 死亡音效 = 6 };
  static constexpr engine::Vec2 单位初始尺寸{1, 1}, 单位技能尺寸{1.25f, 1.35f};

  void created() override;
  void frame() override;
  void disabled() override;
  void destroyed() override { 停止动画(); }

  // Unlike a component's routines, these go on while the unit is hidden.
  void 播放(Routine 动画);
  void 播放(engine::Job 动画);
  void 停止动画();

  void 血条渐变(int 剩余血量) const;
  void 受击高亮效果(bool 是否技能);
  void 设置战败(bool 战败);
  Routine 死亡效果();
  bool 切换护盾(int 特效ID) const;

  Routine 突进(Node 目标位置, bool 是技能);
  Routine 物理突进技能(Node 目标位置);
  // Out in the engine's default ease unless told otherwise, and back at an even pace.
  Routine 脉动(engine::Vec2 尺寸, Seconds 去, Seconds 回, engine::Ease 去时 = engine::Ease::OutQuad);
  void 连击(bool 是否连击);
  void 蓄力();

  Routine 普攻受击(受击结果 结果);
  Routine 技能受击(受击结果 结果, int 技能ID);
  Routine 被反击(受击结果 结果, bool 格挡的是技能);
  Routine 闪避(Seconds 延迟, Seconds 缩, Seconds 回);
  Routine 反击拳头(Seconds 延迟);
  Routine 涅槃(Seconds 延迟, int 回复的血量);
  Routine 格挡光效();
  Routine 格挡字();
  void 后仰(bool 是否技能);
  void 显示格挡();
  void 显示技能特效(int 技能ID, float 高度) const;
  void 承受(const 受击结果& 结果);

  void 暴击字处理(bool 是否暴击, int 受到伤害);
  void 伤害弹字打开关闭管理(bool 状态);
  Routine 伤害弹字增长效果(int 受到伤害);
  Routine 伤害弹字升起(Seconds 淡出);
  Routine 弹出标记(Node 标记, float 弹出尺寸, float 停留尺寸, Seconds 停留, float 消散尺寸);
  Routine 透击效果(int 剩余血量, Seconds 延迟);
  Routine 回命效果(int 回复后血量);

  engine::Image 角色渲染器, 品质框, 血条, 残血条;
  engine::Text T血量, Tname, T暴击字, T普伤字, 伤害弹字;
  Node 浮字, G败北, 暴字, 挡字, 格挡tx, 涅槃特效, 连击字, 回命tx, 透字, 护盾tx, 受击tx, 格挡反击拳头tx;
  Node 特效位置父物体, Talk;
  engine::Vec2 TF_初始位置, 伤害弹字初始位置_暴击, 伤害弹字初始位置_普攻;
  float 方位 = -1;  // Negative on the left side, which is the bottom row.
  float 护盾初始透明度 = 1;

  int 血量max = 0;
  int 伤害弹字打开序号 = 0;
  int 当前特效使用位置 = 0;
  Seconds 高亮时间{};                                  // What is left of the hit tint.
  std::deque<std::pair<int, int>> 缓存待播放特效list;  // The effect and the health after it.
  std::vector<engine::Job> 进行中的动画;
};
