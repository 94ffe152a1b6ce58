// The two blocks of a battle reply, and the holder of the current battle. A feature's handler reads:
//
//   if (!回复成功(reply)) return false;
//   解析返回字节工具::战斗返回处理(reply);  // Stores the settlement and opens the battle screen.
//   … its own tail …
//   战斗结算管理器C::战斗类型 = 战斗结算管理器C::关卡;
//   战斗结算管理器C::设置跳过按钮开关(true);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "core/net/reward.h"

// One settled battle.
struct 战斗结算 {
  int 战斗结果 = 0;      // 1 won, 2 lost.
  int 战斗结果类型 = 0;  // The grade, 0 to 2: a win shows three, two or one stars.
  int 最新门派经验 = 0;
  int 最新门派等级 = 0;
  int add门派经验 = 0;
  int add银两 = 0;
  int 弟子获得经验值 = 0;
  std::vector<int> 弟子最新等级List{};  // These two go by experience slot.
  std::vector<int> 弟子最新经验List{};
  奖励列表 奖励list{};

  bool 胜利() const { return 战斗结果 == 1; }
};

// The report of a battle, its lists still as they came.
struct 战斗结果 {
  bool 是否胜利 = false;
  int 战斗结果类型 = 0;
  int 左边气势 = 0;
  int 右边气势 = 0;
  engine::Bytes 第一轮入场_战报, 开战前buff展示_战报, 第一轮战斗_战报, 第一轮开战前弹字_战报;
  engine::Bytes 第二轮入场_战报, 第二轮战斗_战报, 第二轮开战前弹字_战报;
};

namespace 战斗结算管理器C {

enum 战斗种类 { 未战斗, 关卡, 论剑, 血战, 抢夺残章, 回放 };

inline std::shared_ptr<const 战斗结算> 本场战斗结算;  // Null until the first battle.
inline int 战斗类型 = 未战斗;
inline int 客户端战斗结果 = 0;  // What the last report said: 1 won, 2 lost.
inline int 本场战斗回合 = 0;

// Posted when the player leaves the settlement screen, for the screen that comes back into view.
inline constexpr auto 结算已关闭 = "战斗结算已关闭";

void 接收战斗结算(战斗结算 结算_);

// Opens the settlement screen, except after a tower fight or a stored replay. A feature that settles battles
// without replaying them calls it at once, with false.
void 战斗结束打开战斗结算(bool 重播开启);

// Offers or withholds skipping on the battle screen, once that has been opened.
void 设置跳过按钮开关(bool state);

}  // namespace 战斗结算管理器C

// Each reader starts at the reply's cursor and leaves it behind its block.
namespace 解析返回字节工具 {

战斗结算 读取战斗结算(Reply& reply);
战斗结果 读取战报(Reply& reply);

// These two do nothing when the reply is no success. The first stores the settlement, the second plays the report.
void 通用战斗结果返回处理(Reply& reply);
void 战斗战报返回处理(Reply& reply, const std::string& 左名字 = "", const std::string& 右名字 = "");

// Both blocks, read before either is stored or played, so that a reply cut short in the report changes nothing.
void 战斗返回处理(Reply& reply, const std::string& 左名字 = "", const std::string& 右名字 = "");

// The same in two steps, for a reply that goes on behind the report: read the blocks, then the feature's tail,
// and only then store and play.
struct 战斗返回 {
  战斗结算 结算;
  战斗结果 战报;
};
战斗返回 读取战斗(Reply& reply);
void 接收战斗(战斗返回 战斗, const std::string& 左名字 = "", const std::string& 右名字 = "");

}  // namespace 解析返回字节工具
