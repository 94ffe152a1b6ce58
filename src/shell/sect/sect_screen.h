// The player's own sect: its bonus from the rankings, the handbook, and the way to the artifacts.
#pragma once

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 门派C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 获取武林谱气势加成接口();
  bool 获取武林谱气势加成返回处理(Reply reply);
  void 打开掌门宝典();

  int 气势加成 = 0;
};
