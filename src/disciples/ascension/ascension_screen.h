// Ascension: relics lift the roster's selected disciple through four tiers. No button leads here at present.
#pragma once

#include "core/net/reply.h"
#include "disciples/roster/selection_screen.h"

class 弟子飞升C : public 选中弟子页面 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void 初始化页面() const;
  void 飞升方法();

  bool 向服务器读取弟子飞升信息();
  bool 弟子飞升信息返回处理(Reply reply);
  bool 弟子飞升接口();
  bool 飞升返回处理(Reply reply);
};
