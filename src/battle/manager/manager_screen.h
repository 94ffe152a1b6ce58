// The whole lineup on one page: seven slots, both rows of seven stars (manager_stars.cpp) and the slots that gain
// battle experience (manager_experience.cpp). No button leads here.
#pragma once

#include <string>
#include <vector>

#include "battle/lineup/lineup_requests.h"
#include "battle/lineup/lineup_store.h"
#include "core/ui/screen.h"

struct 弟子newData;

class 阵容管理C : public UI基类 {
 public:
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  enum class 阵列 { 出战, 阳七星, 阴七星 };

  void created() override;
  void enabled() override;

  // Toasts when no reply came. A refusal is silent.
  static bool 办成(阵容请求::结果 回复, const char* 无回复提示);

  // The fight tab.
  void 页面初始化();
  void 填充阵容位(int 位置) const;
  void 切换分页(阵列 分页);
  void 点击上阵按钮(int 位置);

  // Swapping two slots.
  void 切换换人模式();
  void 切换布阵模式();
  void 显示模式() const;
  void 选择换位弟子(int 位置);
  void 确认换位弟子(int 位置);

  // The chooser.
  void 打开弟子选择(阵列 目标, int 位置);
  void 切换弟子列表(int 甲乙);
  void 点击使选中弟子上阵(const 弟子newData& 上阵弟子_);

  // The seven stars.
  void 阳七星页面初始化() const;
  void 阴七星页面初始化() const;
  void 点击阳上阵按钮(int 位置);
  void 点击阴上阵按钮(int 位置);
  void 选择七星弟子(阵列 目标, int 位置);
  void 七星上阵(int 弟子ID);
  void 解锁阳七星() const;
  void 解锁阴七星() const;
  void 点击阳七星强化按钮(int 位置);
  int 当前系数() const { return 阵容数据::阳七星_加成系数.at(当前强化阳七星槽位); }
  void 七星令强化() const;
  void 看广告强化();
  void 广告看完返回();
  void 广告确认接口返回(Reply reply) const;
  void 显示强化结果(int 原系数) const;

  // The experience slots.
  void 经验位按钮(const std::string& name);
  void 解锁经验位() const;
  void 初始化经验位选择面板();
  void 经验位选择方法(int 序号);
  void 全选经验位(int 起始序号);
  void 显示经验位选择() const;
  void 确认经验位选择() const;

  RereadFlag 需要读取上阵弟子觉醒;
  bool 变阵状态 = false;
  int 换位序号1 = -1;

  int 查看列表甲乙 = 0;
  阵列 上阵目标 = 阵列::出战;
  int 当前上阵pos = -1;

  int 阴七星解锁位置 = 0;
  int 当前强化阳七星槽位 = 0;
  std::vector<int> 经验位选择临时list;  // In the order of choosing.
};
