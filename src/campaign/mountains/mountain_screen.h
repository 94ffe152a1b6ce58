// What the two mountain screens share: the tabs, the boss and its drops, attempts, the first-clear chest and notices.
#pragma once

#include <optional>

#include "battle/replay/battle_reply.h"
#include "campaign/mountains/mountain_progress.h"
#include "core/ui/screen.h"
#include "data/mountain_table.h"

class 名山基类 : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 protected:
  static constexpr int 闯关任务 = 1;

  void created() override;

  // Each screen has its own requests and its own frontier.
  virtual void 接口返回_名山初始化信息(Reply& reply) = 0;
  virtual Reply 请求进度() const = 0;
  virtual void 挑战所选名山() = 0;
  virtual void 领取首通奖励接口() = 0;
  virtual void 刷新页面内容() = 0;
  virtual void 战斗归来();

  int 当前名山关卡ID() const { return 名山数据.当前名山关卡ID; }
  bool 所选已通关() const { return 当前选择名山index < 当前名山关卡ID(); }
  名山Data::名山记录& 所选记录() { return 名山数据.各山.at(当前选择名山index); }
  const 名山Config::名山BossInfo& 所选配置() const { return 名山Config::名山配置.at(当前选择名山index); }

  // Painting.
  void 选择最新名山();
  void 滚动到(int 序号) const;
  void 刷新页签(int 最后一座, int 选中, const std::function<void(int)>& 选择) const;
  void 刷新普通页签(int 最后一座);
  void 刷新星级与宝箱();
  void 显示对手(const std::string& 名字, const engine::Picture& 图, const std::string& 对话) const;
  void 显示boss(const 名山Config::名山BossInfo& 山, int 今日次数) const;
  void 显示boss面板();
  static engine::Picture 宝箱图(bool 已领取, bool 已达成);

  // These toast when the answer is no.
  static bool 已上阵();
  static bool 挑战被接受(const Reply& reply, const std::string& 不足提示);

  // Starts the replay, and returns the stars if the battle was won.
  std::optional<int> 播放战斗(解析返回字节工具::战斗返回 战斗);
  void 通关当前名山(int 得星);
  bool 领取首通奖励返回(Reply reply);
  // The tail behind a ladder battle: four bytes left unread, then whether a master's teaching dropped.
  static bool 读取高人传授(Reply& reply);
  static void 高人传授处理(bool 掉落高人传授);

  名山Data::名山初始化数据 名山数据;
  int 当前选择名山index = 0;

 private:
  void 接口_名山初始化信息();
  void 点击战按钮();
  void 点击十连挑战按钮();
  void 十连挑战返回(Reply reply);
  void 点击领取首通奖励按钮();
  void 广告看完返回();
  void 广告确认接口返回(Reply reply);
  void 名山解锁提示();
  void 名山失败提示() const { panel("名山失败面板").show(); }
  void 显示掉落() const;
  void 查看装备详情() const;
  void 查看武功详情() const;

  bool 下一座名山已解锁 = false;
  bool 刚刚战败 = false;
};
