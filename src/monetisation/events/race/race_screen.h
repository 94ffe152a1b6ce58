// The race through the campaign that a newly opened zone begins with: chapters reached unlock stage rewards, and a
// ranking shows the three sects that have come furthest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "core/net/reward.h"
#include "core/ui/screen.h"

class 开区冲关C : public UI基类 {
 public:
  struct 通关奖励 {
    int 名山ID = 0;  // the chapter that must be reached
    std::vector<奖励展示Data> 奖励list;
  };
  struct 冲关排行 {
    std::string 门派名;  // as its owner typed it
    std::int64_t 门派ID = 0;
    int 门派等级 = 0;
    int 名山关卡 = 0;
  };

  // The main campaign page asks for its red dot without this screen, so the race's state is the class's own.
  static inline std::int64_t 活动结束时间戳 = 0;
  static inline int 活动名山进度 = 0;
  static inline std::vector<int> 冲关奖励领取情况;  // one for each stage reward, 0 while it is open
  static inline std::int64_t 上次读取排行榜时间戳 = 0;
  static inline std::vector<通关奖励> 通关奖励配置;

  static void 初始化通关奖励();
  static bool 读取玩家冲关信息接口();
  static bool 读取玩家冲关信息返回处理(Reply reply);
  static bool 是否有未领取的奖励();

  void created() override;
  void 数据填充() override;
  void 点击按钮(Button btn) override;

  bool 读取冲关排行接口();
  bool 读取冲关排行返回处理(Reply reply);
  bool 领取通关奖励接口();
  bool 领取通关奖励返回处理(Reply reply);

  std::vector<冲关排行> 冲关排行榜;
  int 当前领取序号 = 0;

 private:
  void fixedStep() override;

  void 初始化面板();
  void 显示分页(bool 通关奖励) const;
  void 初始化通关奖励面板() const;
  void 初始化排行奖励面板();
  void 领取通关奖励();
  void 查看门派阵容方法(int 名次) const;
  void 倒计时() const;

  // Before the first read there are no claim states; a stage then counts as open.
  static int 领取情况(int 序号);
};
