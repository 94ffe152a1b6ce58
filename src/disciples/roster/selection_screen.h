// The base of a screen that works on the roster's selected disciple. Without a selection it closes at once.
#pragma once

#include "core/ui/screen.h"
#include "disciples/disciple_store.h"

class 选中弟子页面 : public UI基类 {
 protected:
  void enabled() override;

  // Says why not, if the screen cannot work on 弟子_.
  virtual bool 可以进入() const { return true; }

  // Binds the record by name, and its portrait to "品质图".
  void 填充弟子();
  // The disciple's record fills the page itself: the dialogs that a disciple's page defers name no control after it.
  bool 待建部分有填充控件() const override { return false; }

  新弟子数据C::弟子指针 弟子_;
};
