// The recharge mall, an event of the encounter hub: what the player sponsors during it fills ten chests, five in an
// outer room and five in an inner one that opens when the outer five are claimed. Each chest lets the player pick one
// of its rewards, and pays 蓝灵石 besides; the fifth and the tenth pay points, which buy goods in the points shop.
// When all ten are claimed a new cycle begins.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/net/reply.h"
#include "core/net/reward.h"
#include "core/ui/quantity_panel.h"
#include "core/ui/screen.h"
#include "lists/shops/points_shop_sources.h"

class 充值商城C : public UI基类 {
 public:
  static constexpr int 活动ID = 1600;
  static constexpr int 档位数 = 10;
  static constexpr int 每室档位数 = 5;
  static constexpr int 积分返利_20000 = 10000;  // With chest 4.
  static constexpr int 积分返利_50000 = 20000;  // With chest 9.
  static constexpr std::array<int, 档位数> 灵玉返利{3000, 3000, 6000, 3000, 5000, 5000, 5000, 5000, 5000, 20000};

  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

  bool 读取充值商店信息返回处理(Reply reply);
  bool 读取充值商店档位奖励返回处理(Reply reply);
  bool 领取固定档位奖励返回处理(const Reply& reply);
  bool 兑换商品返回处理(const Reply& reply);

  // The fill of the two bars.
  float get进度值() const;
  float get内室进度值() const;

  void 预览档位奖励(int 档位);
  void 领取固定档位奖励方法(int 奖励序号);

  int 累计充值元宝 = 0;
  int 当前累计充值元宝 = 0;  // What counts in this cycle.
  int 重置奖励次数 = 0;
  int 游商积分 = 0;
  std::array<int, 每室档位数> 档位奖励领取情况{};
  std::array<int, 每室档位数> 内室档位奖励领取情况{};
  std::array<int, 档位数> 消费额度列表{3000, 6000, 12000, 15000, 20000, 25000, 30000, 35000, 40000, 50000};
  std::array<奖励列表, 档位数> 累充额度兑换物品config{};  // Empty until the chest table has been read.
  bool 首次进入页面读取资源 = true;
  std::int64_t 距离活动结束时间戳 = 0;

 private:
  void created() override;
  void fixedStep() override;

  bool 读取充值商店信息接口();
  bool 读取充值商店档位奖励接口();
  int& 领取情况(int 档位);

  void 初始化面板();
  void 初始化内室面板();
  void 画宝箱(const std::string& 前缀, int 室内序号, int 档位, bool 已领取) const;
  void 进入内室方法();
  void 离开内室方法();

  void 打开积分商城();
  void 兑换商品();

  int 领取固定档位index = 0;
  int 领取档位奖励index = 0;
  std::shared_ptr<充值商店数据::运行data_> 商品Data;
  兑换数量面板 数量面板{*this, "兑换面板"};
};
