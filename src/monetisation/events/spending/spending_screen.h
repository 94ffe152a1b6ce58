// The spending leaderboard: the sects ranked by the 紫灵石 they spend during the event, and the rebate that the
// server pays after its end.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "engine/time.h"

class 消费排行C : public UI基类 {
 public:
  struct 消费排行Data {
    int 玩家排名 = 0;      // as shown, from 1
    std::string 玩家名字;  // as its owner typed it
    int 消费金额 = 0;
    std::array<int, 8> 头像数据{};
  };

  void 数据填充() override;
  void 点击按钮(Button btn) override;

  bool 向服务器读取资源信息();
  bool 资源返回处理(Reply reply);
  bool 查询排行榜接口();
  bool 查询排行榜返回处理(Reply reply);
  void 刷新页面数据();

  int 本期消费金额 = 0;
  std::int64_t 活动结束时间戳 = 0;
  int 自己的排行榜排名 = 0;  // from 0
  std::vector<消费排行Data> 在我之前List;
  std::vector<消费排行Data> 在我之后List;
  int 返还灵玉 = 0;
  int 返还岚誉点 = 0;

 private:
  void fixedStep() override;

  void 查询排行榜方法();
  void 初始化排行榜页面() const;
  void 刷新排名();
  void 倒计时() const;
  void 刷新按钮倒计时() const;

  // Far enough back that the first press of the refresh button is taken at once.
  engine::Seconds 上次刷新时间{-2};
};
