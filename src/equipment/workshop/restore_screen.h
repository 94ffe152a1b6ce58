// Undoes the refining, recasting and advancing of the piece picked in the equipment list, for what went into them.
#pragma once

#include <memory>

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "equipment/gear/equipment_record.h"

class 装备还原C : public UI基类 {
 public:
  void 数据填充() override { 执行填充(*装备_); }
  void 点击按钮(Button btn) override;

 private:
  enum 还原类型 { 普通还原, 高级还原 };

  void enabled() override;
  // The piece's record fills the page; the deferred confirmation names no control after it.
  bool 待建部分有填充控件() const override { return false; }
  void 还原方法(还原类型 类型);
  void 确认还原方法();
  void 向服务器发送还原();
  void 还原返回处理(Reply reply);
  void 回到装备列表();

  std::shared_ptr<装备newData> 装备_;
  还原类型 本次还原类型 = 普通还原;
};
