// Raises an art's refinement level with insight points of its kind and quality.
#pragma once

#include <memory>

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "equipment/arts/art_record.h"

class 精研C : public UI基类 {
 public:
  static inline std::shared_ptr<武功运行Data> data;  // Written before opening.

  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  // The art's record fills the page, and the page of a fully refined art with it once that is built.
  bool 待建部分有填充控件() const override { return false; }

  void 填充库存() const;
  void 精研();
  void 向服务器发送精研();
  void 精研返回处理(Reply reply);
};
