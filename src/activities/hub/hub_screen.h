// The encounter hub: a strip of tabs, each of which opens its feature's screen beneath it.
#pragma once

#include <set>
#include <string>

#include "activities/hub/hub_store.h"
#include "core/net/reply.h"
#include "core/ui/screen.h"

// Its state, which the features read, is 奇遇状态 (hub_store.h).
class 奇遇C : public UI基类, public 奇遇状态 {
 public:
  static inline engine::Instance<奇遇C> instance;

  // Opens the feature with that info number a moment later.
  void 初始化(int ID) override;
  void 数据填充() override;
  void 点击按钮(Button btn) override;

  void 刷新红点();

 private:
  void created() override;

  void 向服务器读取奇遇开关();
  void 奇遇开关返回处理(Reply reply);
  void 向服务器读取奇遇红点();
  void 奇遇红点返回处理(Reply reply);

  void 添加活动按钮();
  void 显示开放按钮() const;
  void 控制充值商店开关(bool 开关) const;
  void 选中按钮tab(const std::string& 按钮, bool 打开页面);
  void 滚动到(const Button& tab) const;
  void 回到上一页();

  std::set<std::string> 开放奇遇id;
  engine::Image 上次选中;
  // The features whose pages the hub shows now and showed before.
  std::string 当前页面, 上一页面;
};
