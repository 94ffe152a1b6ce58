// The notice that the operators publish to every player, fetched anew each time the screen is shown.
#pragma once

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 全服公告C : public UI基类 {
 public:
  void 数据填充() override;

  void 获取系统公告();
  // Without a notice to show, the screen closes itself, silently.
  void 公告返回(Reply rsl);
};
