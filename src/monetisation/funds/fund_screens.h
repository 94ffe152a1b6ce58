// The funds' hall, and the page of each fund.
#pragma once

#include "core/ui/lazy_rows.h"
#include "monetisation/funds/fund_store.h"
#include "monetisation/purchase/selling_screen.h"

class 基金C : public UI基类 {
 public:
  static inline engine::Instance<基金C> instance;

  // Of any fund. Asks the server about as few as it can.
  static bool 是否有未领取的奖励();

  void 数据填充() override { 刷新红点方法(); }
  void 刷新红点方法();

 private:
  void created() override;
};

class 基金页面 : public 售卖页面 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 protected:
  struct 发电档 {
    const char* 按钮;
    商品 所购;
  };

  基金页面(基金数据::种类 种类, std::vector<发电档> 各档_) : 基金(基金数据::获取(种类)), 各档(std::move(各档_)) {}
  virtual std::string 需求文字(int 门槛) const = 0;

 private:
  void created() override;
  void 赞助归来() override { 数据填充(); }
  void 填充行(const Node& 行, int 档位);
  void 初始化页面();
  void 刷新行(const Node& 行, int 档位) const;
  void 点击领取(const Node& 控件, std::function<void()> 领取);

  基金数据& 基金;
  std::vector<发电档> 各档;  // Columns 1 and up.
  按需行列表 各行;
  bool 赞助开放 = false;  // As the page was last painted.
};

class 升级基金C : public 基金页面 {
 public:
  升级基金C() : 基金页面(基金数据::升级, {{"发电30", 商品::升级基金一档}, {"发电98", 商品::升级基金二档}}) {}

 private:
  std::string 需求文字(int 门槛) const override { return fmt::format("达到\n{}级", 门槛); }
};

class 主线基金C : public 基金页面 {
 public:
  主线基金C() : 基金页面(基金数据::主线, {{"发电68", 商品::主线基金}}) {}

 private:
  std::string 需求文字(int 门槛) const override;
};

class 血战基金C : public 基金页面 {
 public:
  血战基金C() : 基金页面(基金数据::血战, {{"发电68", 商品::血战基金}}) {}

 private:
  std::string 需求文字(int 门槛) const override { return fmt::format("通关\n{}层", 门槛); }
};
