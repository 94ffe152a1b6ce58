// The awakening offer: five packs of a disciple's souls and awakening tokens, on sale for a day.
#pragma once

#include <cstdint>
#include <memory>

#include "data/quality.h"
#include "lists/events/awakening_offer_source.h"
#include "monetisation/purchase/selling_screen.h"

class 觉醒特惠C : public 售卖页面 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void disabled() override;
  void fixedStep() override;
  void 赞助归来() override;

  void 购买方法();
  void 查看弟子详情();
  void 设置颜色(const engine::Text& 文本, 品质 品质_);

  std::shared_ptr<觉醒特惠数据::运行data_> 商品Data;
  Color nColor{};
  static constexpr std::int64_t 觉醒特惠持续时间 = 86400;
};
