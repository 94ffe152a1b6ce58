// Replays a battle that the server has fought: the units enter, their buffs and words show, and the script runs.
#pragma once

#include <map>

#include "battle/replay/battle_reply.h"
#include "battle/replay/unit/battle_unit.h"

class 战斗UICnew : public engine::Component {
 public:
  static inline engine::Instance<战斗UICnew> instance;

  void 接收战报数据(战斗结果 战报_, const std::string& 左边名字, const std::string& 右边名字);

  // Plays the stored report from its start.
  void 遍历战报并播放();

  void 设置跳过按钮开关(bool state) const { Skip.show(state); }
  int 战斗结果类型() const { return 战报.战斗结果类型; }

 private:
  using Node = engine::Node;
  using Routine = engine::Routine;

  struct 阵营 {
    std::vector<战斗单位C*> 列表;  // Every slot.
    int 人数 = 0;                  // How many of them entered.
    Node 常驻buff组;
  };

  void created() override;
  void enabled() override;
  void frame() override;
  void disabled() override;

  void 布阵(bool 左边);
  void 设置速度(int 速度);
  void 加速();
  void 跳过();

  Routine 播放战报();
  void 备好特效() const;
  Routine 播放一轮(int 第几轮);
  Routine ShowRoundGo(int Round);
  Routine 第三轮拼血内();
  void 单位入场(int 第几轮);
  void 展示常驻buff();
  engine::Seconds 缓存开战前弹字(int 第几轮);
  void 展示结果界面();
  void 真展示结果页面();

  // The script's ops. Each reads its operands from the cursor on; the first returns how long to wait.
  engine::Seconds 执行指令(int 指令, int 长度, Reply& in);
  void 普攻指令(Reply& in);
  void 技能指令(Reply& in, bool 群体);
  void 受击指令(Reply& in, bool 是技能);
  void 被反击指令(Reply& in);
  void 预画下一段(Reply in);  // From the cursor to the next wait.
  void 弹字指令(Reply& in, bool 带血量);
  void 回合指令(Reply& in);
  战斗单位C& 读取单位(Reply& in);  // Its index, then its side.
  战斗单位C& 获取目标人战斗单位(bool 目标方位, int 出手序号);
  战斗单位C* 找单位(bool 目标方位, int 出手序号);  // none where the report names one that is not there
  void 亮出技能名(int 技能ID, bool 左边);
  void 震屏(engine::Seconds 延迟);

  战斗结果 战报;
  std::map<bool, 阵营> 战斗双方字典;  // True is the left side: the player's, in the bottom row.
  int 当前速度 = 1;
  engine::Job 回放, 收场, 技能名动画;

  Node 战场, Skip, Round_Num_Go, FightWithinManaAndHp;
  engine::Text T战斗回合数;
};
