// Nothing is paid in the game. A screen that sells opens the product's page in the browser, the server credits the
// account, and the screen reads its state again when the player comes back.
#pragma once

#include "core/ui/screen.h"

// In the order of the deployment's item ids.
// clang-format off
enum class 商品 {
  赞助6, 赞助30, 赞助98, 赞助198, 赞助328, 赞助648, 赞助898,
  月卡, 终身卡, 主线基金, 升级基金一档, 升级基金二档, 血战基金,
};
// clang-format on

class 售卖页面 : public UI基类 {
 protected:
  void 购买(商品 所购);
  void 购买觉醒特惠(int 特惠ID);  // 1 to 5.

  // Once, on the first return from the background after a purchase was begun.
  virtual void 赞助归来() = 0;

 private:
  void 打开商品页(const std::string& 平台, const std::string& 商品号);
  void paused(bool paused) override;

  bool 赞助中 = false;
};
