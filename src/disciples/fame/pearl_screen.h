// The spirit pearls in stock: four of a colour merge into one of the next, and any can be broken down.
#pragma once

#include "core/ui/screen.h"
#include "lists/collections/pearl_source.h"

class 灵珠UIC : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  // The same element, one colour lower.
  int 合成配方id() const { return 操作的灵珠->道具ID - 4; }
  int 可合成数量() const;

  void 初始化合成面板();
  void 初始化分解面板();
  void 更新合成数量(int 数量);
  void 更新分解数量(int 数量);

  void 合成灵珠接口();
  void 分解灵珠接口();
  void 灵珠返回处理(Reply reply, const std::string& 操作, int 消耗ID, int 消耗数量);

  std::shared_ptr<灵珠数据::运行data_> 操作的灵珠;
  int 合成数量 = 1, 分解数量 = 1;
};
