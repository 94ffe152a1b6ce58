// The dungeon board: a ring of cells around which a piece walks by the server's die.
#pragma once

#include <deque>

#include "campaign/board/board_finds.h"
#include "campaign/board/cell_highlight.h"
#include "core/ui/screen.h"

class 主副本C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;
  void disabled() override;

  // The board, its maps, the boss and teleports: board_screen.cpp.
  void 初始化页面();
  void 初始化副本页面() const;
  void 绘制格子(int 格子) const;
  void 绘制标记() const;
  void 刷新计数() const;
  void 刷新副本完成度() const;
  void 初始化副本选择页面() const;
  void 选择副本方法(int 选择副本ID);
  void 打开挑战面板() const;
  void 立即挑战方法();
  void 开始选择传送(bool 用传送令);
  void 结束选择传送();
  void 道具传送方法();
  void 取消传送();
  void 稍后传送();
  void 传送方法(int 格子);
  bool 空闲() const { return !探索状态 && !传送选择状态; }
  Node 格子面板(int 格子) const { return panel(fmt::format("格子{}", 格子)); }
  格子动画处理& 高亮(int 格子) const { return 格子面板(格子).get<格子动画处理>(); }

  // Walking and what a landing brings: board_moves.cpp.
  void 移动方法(std::vector<探索走格子Data> 各步, bool 十连);
  Routine 依次移动(bool 十连);
  Routine 走格子(int 移动步数, bool 十连);
  void 跳到(int 格子, engine::Seconds 时长) const;
  Routine 飞出奖励(探索走格子Data 步);
  void 物品飞出方法(int 格子) const;
  void 移动结束方法(const 探索走格子Data& 步, bool 十连);
  void 单次落点处理(const 探索走格子Data& 步);
  void 记录见闻(std::string 一行);
  void 补记未走完的收获();

  // Chests, events and the day's gains: board_panels.cpp.
  void 点击宝箱按钮(const std::string& name);
  void 打开宝箱列表(bool 立即开启);
  void 点击宝箱方法();
  void 选择宝箱奖励方法(int index);
  void 初始化宝箱页面();
  void 点击事件按钮(const std::string& name);
  void 打开事件列表();
  void 初始化事件列表() const;
  void 点击事件方法();
  void 初始化路遇乞丐页面() const;
  void 初始化神秘商店页面() const;
  void 购买神秘商品方法(int 序号);
  void 事件办理之后(bool 已完成);
  void 打开今日得宝() const;

  主副本Data 棋盘;
  副本宝箱 宝箱{棋盘};
  副本事件 事件{棋盘};

  std::deque<探索走格子Data> 待走;  // Granted by the server, not yet booked here. The first is being walked.
  std::deque<std::string> 见闻;
  bool 探索状态 = false;
  bool 传送选择状态 = false, 传送道具传送 = false;

  engine::Seconds 初始移动动画间隔{}, 移动动画间隔{};
  Node 棋子, 飞行目标;
};
