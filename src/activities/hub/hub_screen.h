// The encounter hub: a strip of tabs, each of which opens its feature's screen beneath it.
#pragma once

#include <set>
#include <string>

#include "core/net/reply.h"
#include "core/ui/screen.h"

class 奇遇C : public UI基类 {
 public:
  static inline engine::Instance<奇遇C> instance;

  // The tabs refuse presses while it is raised.
  static inline bool 奇遇资源加载中 = false;

  // A feature holds one of these while it reads, so that the flag comes down however the read ends.
  struct 加载期间 {
    加载期间() { 奇遇资源加载中 = true; }
    加载期间(const 加载期间&) = delete;
    ~加载期间() { 奇遇资源加载中 = false; }
  };

  // 1 is lit.
  static inline int 参拜红点 = 0, 寻宝红点 = 0, 仙岛红点 = 0, 吃葡萄红点 = 0, 闭关红点 = 0;
  static bool 有红点();

  // After a claim: `奇遇C::熄灭红点(奇遇C::参拜红点)`. It also redraws the dots.
  static void 熄灭红点(int& 红点);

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

  std::set<std::string> 开放奇遇id;
  engine::Image 上次选中;
};
