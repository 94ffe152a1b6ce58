// The xiangxiang points wheel: two wheels of eight segments, one of cultivation pills and one of power, six spins each
// for the life of the process. A spin only announces the amount it stops on; nothing is sent, saved or credited.
#pragma once

#include <vector>

#include "core/ui/older/older_screen.h"
#include "engine/checked.h"
#include "engine/component.h"

struct 香香转盘data {
  int 数量 = 0;
};

class xiangxiangModel : public engine::Component {
 public:
  static inline engine::Instance<xiangxiangModel> instance;

  // Type 0 is the pill wheel, 1 the power wheel; any other type does nothing, answers false or an empty value.
  void 随机培养丹();
  void 随机功力();
  void 按照类型随机(int 类型);
  std::vector<int> 根据类型返回数据(int 类型);
  const std::vector<int>& 返回培养丹数据() { return 准备().培养丹转盘List; }
  const std::vector<int>& 返回功力数据() { return 准备().功力转盘List; }
  std::string 根据类型返回当前次数显示(int 类型) const;
  bool 根据类型返回是否可转(int 类型) const;
  void 根据类型增加转盘次数(int 类型);

  void add培养丹转盘次数() { ++培养丹转盘次数; }
  void add功力转盘次数() { ++功力转盘次数; }
  int get培养丹转盘次数() const { return 培养丹转盘次数; }
  int get功力转盘次数() const { return 功力转盘次数; }

  int get香囊() const { return 香囊; }
  void add香囊(int num) { 香囊 += num; }
  bool use香囊(int num);

 protected:
  void created() override;

 private:
  static std::vector<int> 八个数量();
  // Both wheels are drawn at their first use rather than at the start, so that the draws of the rest of the game
  // follow the same stream whether or not a player ever comes here.
  xiangxiangModel& 准备();
  bool 已抽取 = false;

  std::vector<int> 培养丹转盘List, 功力转盘List;
  int 香囊 = 0;
  int 培养丹转盘次数 = 0, 培养丹转盘次数Max = 6;
  int 功力转盘次数 = 0, 功力转盘次数Max = 6;
};

class 香香UIBase : public UIBase {
 protected:
  void created() override;
  void disabled() override;
  void 初始化() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 接上积分转盘(const engine::Node& part);
  void 显示培养丹转盘();
  void 显示功力转盘();
  void 绘制转盘(int 类型);
  void 刷新次数(int 类型);
  void 点亮(int 格);
  void 全部变暗();
  void 转转盘();
  engine::Routine 转动(int 类型, int 中奖格);
  void 宣布奖励();
  void 结束转动();

  engine::Node 积分转盘, 培养丹转盘, 功力转盘, 转盘;
  bool is开转 = false;
  int 当前转盘 = 0;
  // The spin under way, so that hiding the screen can finish it as the highlight would have.
  int 转动类型 = 0, 转动中奖格 = 0;
  bool 已宣布 = false;
};
