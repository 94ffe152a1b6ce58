// The strip that "我的" raises above the bottom bar: the ways to the bag, the equipment, the arts and the beasts.
#pragma once

#include "core/ui/screen.h"

class 背包分页C : public UI基类 {
 public:
  void 数据填充() override;

 private:
  void 推进引导() const;
};
