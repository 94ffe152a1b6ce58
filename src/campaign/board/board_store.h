// Where the player stands on the dungeon board, and the requests that move them. Each request toasts its own failure.
#pragma once

#include <optional>
#include <vector>

#include "battle/replay/battle_reply.h"
#include "campaign/board/board_table.h"
#include "core/net/frame.h"

// What a landing brings. The server may send other codes, which bring nothing.
enum class 格子事件 { 单格奖励, 战斗, 两格奖励, 三格奖励, 四格奖励, 三连格, 特殊事件, 激活Boss, 藏宝图, 传送, 宝箱 };

// One roll of the die, as the server settled it.
struct 探索走格子Data {
  int 移动步数 = 0;
  int 落点 = 0;  // Only marks the cell as landed on: the piece walks by the steps.
  int 藏宝图所在格 = -1;
  格子事件 格子事件类型{};
  int 最新三连格初始位置 = 0;
  std::vector<int> 随机奖励格{};
  奖励列表 奖励list{};

  // A ten-explore carries none of these.
  bool 大宝特殊事件激活 = false;
  std::optional<战斗结算> 经验{};
  Reply 战斗返回串{};  // Its cursor stands on the settlement block.
};

struct 主副本Data {
  static constexpr int 挑战BOSS次数上限 = 10, 藏宝图目标 = 4, 事件目标 = 3, 特殊对战目标 = 4;
  static constexpr int 传送令 = 250;

  int 大副本进度 = 0;      // The highest map whose boss is beaten.
  int 当前所在副本ID = 0;  // 0 while no map is open.
  int 当前所在格子 = 0;
  int 三连格初始位置 = 0;
  int 藏宝图所在格 = -1;
  std::array<int, 主副本Config::格子数> 副本格激活情况{};
  int Boss激活情况 = 0;
  int 今日已挑战BOSS次数 = 0;
  int 事件数量 = 0, 宝箱数量 = 0;
  int 藏宝图完成次数 = 0, 事件完成次数 = 0, 特殊对战完成次数 = 0;

  // True when a free teleport is waiting.
  bool 向服务器读取资源信息();
  void 开启副本接口(int 选择副本ID);

  // Each is empty after a failure.
  std::vector<探索走格子Data> 探索接口();
  std::vector<探索走格子Data> 十连探索接口();
  std::vector<探索走格子Data> 传送接口(int 格子);

  bool 传送转化接口() const;

  // Opens the battle.
  bool 挑战boss接口();

  int 已激活格数() const;

  // Credits the rewards; a chest among them joins the unopened ones.
  void 收下(const 奖励列表& 奖励list);

 private:
  void 读取激活情况(Reply& reply);
  void 读取完成次数(Reply& reply);
  std::vector<探索走格子Data> 记下落点(std::vector<探索走格子Data> 各步);
};

// Plays the battle on which the reply's cursor stands. It cannot be skipped.
void 战斗事件处理(Reply 战斗返回串);
