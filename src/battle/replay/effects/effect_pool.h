// Lends the battle its reusable visuals: skill effects, floating words and dodge words. It also plays the two
// full-screen skills and the villain's dialogue.
#pragma once

#include <map>

#include <queue>

#include "core/ui/older/object_pool.h"
#include "engine/component.h"

class 战斗单位C;

// What a battle's report needs of one skill's effects: as many as it shows at once, and the most that it shows from
// one moment of the report, where a strike of a group skill shows one on each of its targets.
struct 技能特效需要 {
  int 同时 = 0;
  int 一击 = 0;
};

class poolMgr : public engine::Component {
 public:
  static inline engine::Instance<poolMgr> instance;

  // The older screens' numbered parts, which outlive any battle (core/ui/older/object_pool.h).
  static engine::Node 获取物体对象(int 编号) { return 物体池::获取物体对象(编号); }
  static void 放回物体对象(int 编号, const engine::Node& obj) { 物体池::放回物体对象(编号, obj); }

  // Hidden until the borrower has placed and shown it. An id without a look of its own gets the fallback's.
  engine::Node 获取技能特效(int 技能ID);
  // Of a skill that a battle was made ready for, what comes back beyond the most that it has shown from one moment
  // is let go of.
  void 放回技能队列(const engine::Node& 技能, int 技能ID);
  // By skill, what a report needs: the pool makes what it lacks, up to the most that the skill has shown from one
  // moment, and while it would hold more than its bound it lets go of what lies beyond the report's need, the skills
  // fought the longest ago first.
  void 备好技能特效(const std::map<int, 技能特效需要>& 各技能);
  engine::Seconds 特效存活时间() const;  // how long each of them is shown
  // Has the pictures of that skill's effect drawn in the time that frames leave over, for it is about to be shown.
  void 预画技能特效(int 技能ID);

  engine::Node 取闪字();
  void 放回闪字(const engine::Node& 闪字) { 闪字队列.push(闪字); }

  // A health of 0 or more goes into the unit's text as the word appears. The first form is for the words before the
  // fight, and clears the unit's 播放弹字中 when it is done.
  void 播放弹字特效(int 特效ID, 战斗单位C& 单位, engine::Vec2 offset, int 血量);
  void 播放弹字特效_战斗(int 特效ID, 战斗单位C& 单位, engine::Vec2 offset, int 血量, bool 特效是技能产出);

  void 播放大技能动画(int 大技能ID);
  // The same for a great skill's animation, which fills the screen with the largest pictures of a battle.
  void 预画大技能动画(int 大技能ID);
  void 播放对白(const engine::Text& 对白组件, int 对话ID);

 private:
  void created() override;
  void started() override;
  void disabled() override;
  void destroyed() override { instance = nullptr; }

  engine::Routine 弹出(int 特效ID, 战斗单位C& 单位, engine::Vec2 offset, int 剩余血量, engine::Seconds 延迟);
  engine::Routine 播放全屏动画(engine::Node 动画, engine::Seconds 时长);
  engine::Node 大技能动画(int 大技能ID) const;  // none for one without
  int 有样子的技能(int 技能ID) const;           // The id, or the fallback's where it has no look of its own.
  engine::Node 新技能特效(int 技能ID) const;

  engine::Node 技能特效模板, 特效字模板, 闪字模板, 盘古动画, 天魔技能动画;
  std::map<int, std::queue<engine::Node>> 技能队列字典;
  std::map<int, int> 上次用到;  // by skill: the number of the latest battle made ready that struck with it
  std::map<int, int> 留下个数;  // by skill: the most it has shown from one moment of a report
  int 已备场数 = 0;
  std::queue<engine::Node> 闪字队列;
  std::vector<engine::Node> 通用特效字组;  // Those that are hidden are idle.
};
