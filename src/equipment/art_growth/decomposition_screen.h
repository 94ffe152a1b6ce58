// Gives up one art for comprehension experience and insight points.
#pragma once

#include <memory>

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "equipment/arts/art_record.h"

class 武功分解C : public UI基类 {
 public:
  static inline std::shared_ptr<武功运行Data> data;  // Written before opening.

  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 执行分解();
  void 向服务器发送分解();
  void 分解返回处理(Reply reply);
};
