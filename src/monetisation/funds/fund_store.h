// The three funds: ladders of rewards, with a free column and one or two columns that must be bought.
#pragma once

#include <array>
#include <vector>

#include "core/net/reading.h"
#include "core/net/reply.h"
#include "core/net/reward.h"

// A 档位 is a row. A 栏 is a column: 0 is free, 1 and 2 are the paid tiers.
class 基金数据 {
 public:
  enum 种类 { 升级, 主线, 血战 };
  static 基金数据& 获取(种类 基金);

  int 档位数() const { return static_cast<int>(所需进度.size()); }
  int 栏数() const { return 基金 == 升级 ? 3 : 2; }
  int 门槛(int 档位) const { return 所需进度.at(档位); }
  奖励展示Data 奖励(int 档位, int 栏) const;

  bool 已达到(int 档位) const;
  bool 已解锁(int 栏) const { return 栏 == 0 || 发电情况.at(栏); }
  bool 已领取(int 档位, int 栏) const { return 领取情况.at(档位).at(栏); }
  bool 已领完(int 档位) const;  // In every column that is unlocked.

  bool 读取基金信息接口();
  bool 基金信息返回处理(Reply reply);

  // Reads first: the level fund until that has once succeeded, the others every time.
  bool 是否有未领取的奖励();

  void 领取免费基金奖励(int 档位);
  void 领取发电基金奖励(int 档位, int 栏);
  void 领取等级奖励(int 档位);  // All of the row.

 private:
  enum 领取方式 { 免费, 发电, 整行 };

  基金数据(种类 基金_, std::vector<int> 所需进度_);
  bool 领取基金接口(int 档位, 领取方式 方式) const;

  种类 基金;
  std::vector<int> 所需进度;
  int 通关数 = 0;
  std::array<bool, 3> 发电情况{};
  std::vector<std::array<bool, 3>> 领取情况;
  int 当前领取发电档位 = 0;
  RereadFlag 需要读取;
};
