// Life extension: herbs raise a disciple's life level, and with it its health.
#pragma once

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "disciples/disciple_store.h"

class 弟子续命C : public UI基类 {
 public:
  void 初始化(int ID) override;
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  // The disciple's record fills the page; the deferred help names no control.
  bool 待建部分有填充控件() const override { return false; }

  void 初始化页面() const;
  int 所需仙草() const;

  void 续命方法();
  bool 弟子续命接口();
  bool 续命返回处理(Reply reply);

  新弟子数据C::弟子指针 续命弟子Data;
};
