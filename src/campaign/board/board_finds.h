// What landings leave for later: chests to choose from and special events. Each request toasts its own failure, and
// shows what it won.
#pragma once

#include <cstdint>

#include "campaign/board/board_store.h"

class 副本宝箱 {
 public:
  explicit 副本宝箱(主副本Data& 棋盘_) : 棋盘(棋盘_) {}

  奖励列表 宝箱奖励list;  // The three choices; empty while no chest is open.

  void 获取宝箱列表接口();
  void 开启宝箱接口();
  bool 选择宝箱奖励接口(int index);

 private:
  主副本Data& 棋盘;
};

struct 神秘商品Data {
  奖励展示Data 出售商品;
  int 出售商品价格 = 0;
  int 已购买次数 = 0;
};

struct 特殊事件Data {
  enum 种类 { 乞丐, 神秘商店, 挑战高手, 大宝, 种类数 };

  std::int64_t 事件唯一ID = 0;
  int 事件类型 = 乞丐;
  int 需求物品ID = 0, 需求物品数量 = 0;
  std::vector<神秘商品Data> 商品list{};
};

struct 今日得宝Data {
  int 金叶子;
  std::int64_t 银两;
  int 宝箱, 事件, 战斗;
};

class 副本事件 {
 public:
  explicit 副本事件(主副本Data& 棋盘_) : 棋盘(棋盘_) {}

  std::vector<特殊事件Data> 特殊事件List;
  特殊事件Data 查看事件;

  bool 获取事件列表接口();
  bool 获取事件信息接口(std::int64_t 唯一ID);

  // Each acts on 查看事件, and is true when that finished it.
  bool 乞丐赠与方法();
  bool 购买神秘商品方法(int 购买神秘商品序号);
  bool 挑战高手完成接口();
  bool 开启大宝接口();

  std::optional<今日得宝Data> 获取今日得宝接口() const;

 private:
  std::optional<Reply> 事件请求(int 子命令, const std::string& 失败提示) const;
  void 完成事件清理();

  主副本Data& 棋盘;
};
