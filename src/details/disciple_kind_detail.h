// The pop-up that explains a kind of disciple from the tables alone. The info number is the disciple id.
#pragma once

#include "details/disciple_sheet.h"

class 查看弟子详情C : public 弟子资料页 {
 public:
  void 初始化(int ID) override;
  void 数据填充() override;

 private:
  std::string_view 缘分称呼() const override { return "缘分"; }

  int 查看弟子ID = -1;
};
