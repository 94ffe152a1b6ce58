// The carnival, a themed event of the encounter hub: its tokens (金令, 令 and the four characters of the theme's word)
// are won as rewards and spent in its three exchanges. The hub shows the time left and leads to its panels (the
// activity rewards here, the exchanges in carnival_shops.h) and to the sponsorship and login-reward screens.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "lists/events/carnival_task_source.h"

class 狂欢活动C : public UI基类 {
 public:
  static constexpr int 活动ID = 2400;

  // The player's tokens. Read from the server once a run; after that they follow local credits and spending.
  static inline int 金令数量 = 0;
  static inline int 令数量 = 0;
  static inline std::array<int, 4> 字数量{};  // In the order of the theme's word.
  static inline std::int64_t 活动结束时间戳 = 0;

  // A 狂欢字 of an id outside 1 to 4 names no character, and credits nothing.
  static void 添加狂欢字(int id, int 数量);

  void 数据填充() override;
  void 点击按钮(Button btn) override;

  bool 读取狂欢活动信息返回处理(Reply reply);

 private:
  void fixedStep() override;

  bool 读取狂欢活动信息接口();

  bool 读取过资源 = false;  // Only once a read has succeeded.
};

// The carnival's activity tasks, a panel of its hub.
class 狂欢活跃有礼C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

  bool 领取奖励返回处理(Reply reply);

 private:
  void 领取奖励();

  std::shared_ptr<狂欢活跃有礼数据::运行data_> 任务Data;
};
