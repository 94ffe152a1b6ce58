// The merchant: everyday goods whose prices rise through the day on one tab, gift packs on the other.
#pragma once

#include <optional>

#include "core/ui/screen.h"
#include "core/util/countdown.h"
#include "engine/calendar.h"
#include "lists/merchant/gift_pack_source.h"
#include "lists/merchant/goods_store.h"

class 商贾C : public UI基类 {
 public:
  static inline engine::Instance<商贾C> instance;

  // Any info number leads to the gift packs.
  void 初始化(int ID) override;
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

  // Until the week's event packs are withdrawn.
  Countdown 活动剩余() const { return Countdown::until(活动结束时间戳); }

 private:
  enum 分页 { 商品页, 礼包页 };

  void created() override;
  void frame() override;

  void 显示分页(分页 页);
  翻页型列表基类& 礼包列表() const;
  bool 礼包列表已建() const;
  void 打开商品();
  void 打开礼包();

  void 购买(int 序号);
  void 打开购买面板(int 物品ID, bool 可按百增减);
  void 设置数量(int 数量);
  int 数量上限() const;
  int 购买价格() const;
  void 确定购买();
  bool 发送购买() const;

  分页 上次筛选页面 = 商品页;
  std::optional<engine::DateTime> 上次读取资源日;

  std::shared_ptr<商贾运行data> 所选商品;
  std::shared_ptr<礼包数据::运行data_> 所选礼包;
  int 购买数量 = 1;

  std::int64_t 活动结束时间戳 = 0;
  std::int64_t 已显示剩余秒 = -1;
};
