// A disciple's meridians: a screen nested in the lineup and in the detail of a disciple.
#pragma once

#include "core/ui/screen.h"
#include "disciples/disciple_store.h"

class 弟子经脉C : public UI基类 {
 public:
  // For the host, once it has chosen an owned disciple.
  void 打开(int 弟子ID);

  void 初始化(int ID) override { 查看弟子ID = ID; }
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  using 请求 = bool (*)(弟子newData&);

  bool 八脉圆满() const;
  void 显示冲穴面板(bool 显示) const;
  void 冲穴(请求 发送, int 所需功力, const char* 不足提示);
  void 运功(请求 发送, int 所需功力, const char* 不足提示);

  int 查看弟子ID = 0;
  新弟子数据C::弟子指针 data;
  int 冲穴需要功力 = 0, 一键冲穴所需功力 = 0;
};
