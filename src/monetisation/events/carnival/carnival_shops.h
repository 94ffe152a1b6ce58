// The carnival's three exchanges, each a panel of its hub: goods for 金令 and 令 (welfare, luxury) or for the theme's
// characters. One family: they differ only in their list, their request and the stock that they show.
#pragma once

#include <memory>
#include <string>

#include "core/net/reply.h"
#include "core/ui/quantity_panel.h"
#include "core/ui/screen.h"
#include "lists/shops/event_shop_sources.h"

class 狂欢兑换C : public UI基类 {
 public:
  struct 成员 {
    bool (*加载)();
    std::shared_ptr<狂欢商品行> (*取行)(int 序号);
    int 兑换子命令;
    std::string 数量面板;
    std::string 关闭按钮;
  };

  void 数据填充() override;
  void 点击按钮(Button btn) override;
  void 操作数据源单行(int ID, int 操作序号) override;

  // Whether the stock holds that cost, that many times over.
  static bool 验证所需兑换物是否满足(const 兑换所需Data& 所需, int 兑换商品数量);
  bool 兑换商品返回处理(const Reply& reply);

  // The good and its quantity, as the panel has them.
  std::shared_ptr<狂欢商品行> 商品Data;
  兑换数量面板 数量面板;

 protected:
  explicit 狂欢兑换C(成员 成员_);

  // The stock texts.
  virtual void 初始化页面() const = 0;

 private:
  void 兑换商品();
  void 消耗所需兑换物(const 兑换所需Data& 所需);

  成员 成员_;
};

class 狂欢福利兑换C final : public 狂欢兑换C {
 public:
  狂欢福利兑换C();

 private:
  void 初始化页面() const override;
};

class 狂欢豪华兑换C final : public 狂欢兑换C {
 public:
  狂欢豪华兑换C();

 private:
  void 初始化页面() const override;
};

class 狂欢集字兑换C final : public 狂欢兑换C {
 public:
  狂欢集字兑换C();

 private:
  void 初始化页面() const override;
};
