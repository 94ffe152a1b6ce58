// Counts down to the end of a configured sale of gift packs, and then reads the packs again.
#pragma once

#include "core/ui/screen.h"

class 礼包C : public UI基类 {
 public:
  void 数据填充() override;

 private:
  void frame() override;

  std::int64_t 活动结束时间戳 = 0;
  bool 有活动 = false;
};
