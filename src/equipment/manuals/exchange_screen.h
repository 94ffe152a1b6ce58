// The page on which manuals are broken down into manual tokens, one at a time or in a batch.
#pragma once

#include <cstdint>

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 秘诀兑换C : public UI基类 {
 public:
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

 private:
  void created() override;
  void enabled() override;

  void 设置模式(bool 批量);
  void 切换兑换模式() { 设置模式(!批量兑换); }
  void 点击兑换按钮(int 序号);
  void 询问批量兑换() const;
  void 询问(const char* 警告) const;
  void 确认兑换();
  void 向服务器发送兑换();
  void 向服务器发送批量兑换();
  void 单个兑换返回处理(Reply reply);
  void 批量兑换返回处理(Reply reply);
  bool 显示兑换所得(Reply& reply);
  翻页型列表基类& 当前列表() const { return list(批量兑换 ? "兑换列表" : "单选兑换列表"); }

  bool 批量兑换 = false;
  std::int64_t 待兑换id = -1;  // Not a row: the list may be read again while the question stands.
};
