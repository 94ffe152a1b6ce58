// The princess shop, an event of the encounter hub: points earned during the event buy goods, sponsorship claims
// fourteen rebate tiers, and princess tokens turn into points.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/net/reply.h"
#include "core/ui/quantity_panel.h"
#include "core/ui/screen.h"
#include "lists/shops/points_shop_sources.h"
#include "lists/tiers/princess_rebate_source.h"
#include "monetisation/events/princess_shop/princess_shop_store.h"

class 公主商店C : public UI基类 {
 public:
  // The rebate rows show these, and a reward list credits the points, so they live apart.
  static inline int& 累计充值元宝 = 公主商店返利数据::累计充值元宝;
  static inline std::array<int, 公主商店返利数据::档位数>& 档位奖励领取情况 = 公主商店返利数据::档位奖励领取情况;
  static inline int& 游商积分 = 公主商店积分数据::游商积分;

  static constexpr int 公主道具ID = 223;
  static constexpr int 每次兑换道具数 = 5;
  static constexpr int 每次兑换积分 = 400;
  static constexpr int 道具兑换上限 = 35;

  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

  bool 读取充值商店信息返回处理(Reply reply);
  void 领取固定档位奖励返回处理(const Reply& reply);
  void 兑换商品返回处理(const Reply& reply);
  void 道具兑换积分返回处理(const Reply& reply);

 private:
  void created() override;
  void fixedStep() override;

  bool 读取充值商店信息接口();
  void 初始化面板() const;
  void 打开积分商城() const;
  void 打开积分福利页面() const;
  void 选中返利tab(bool 返利) const;
  void 显示剩余兑换次数() const;

  void 领取返利档位奖励方法();
  void 领取固定档位奖励接口();
  void 打开兑换面板();
  void 兑换商品();
  void 兑换商品接口();
  void 兑换公主积分();
  void 道具兑换积分接口();
  void 倒计时();

  std::shared_ptr<公主商店返利数据::运行data_> 返利Data;
  std::shared_ptr<公主商店数据::运行data_> 商品Data;
  兑换数量面板 数量面板{*this, "兑换面板"};
  int 公主道具兑换积分次数 = 0;
  std::int64_t 距离活动结束时间戳 = 0;
};
