// The token workshop: the overview of the token chosen in the alliance shop, and the three screens that work on
// it. The server decides; after an accepted reply each screen patches the token and the balances, and repaints.
#pragma once

#include <memory>

#include "alliance/tokens/token_store.h"
#include "core/ui/screen.h"

// What the four screens share: the token, looked up afresh each time a screen is shown.
class 令牌打造页面 : public UI基类 {
 public:
  void 数据填充() override;

 protected:
  static constexpr int 宗门石 = 214, 令牌洗炼石 = 211;

  virtual void 初始化页面() = 0;
  // Closes the screen and repaints the overview with the patched token.

  std::shared_ptr<联盟令牌Data> 令牌Data;
};

class 联盟令牌打造 : public 令牌打造页面 {
 public:
  static inline engine::Instance<联盟令牌打造> instance;

  static constexpr int 令符开启等级 = 8, 劲力开启等级 = 16;

  void 点击按钮(Button btn) override;

 private:
  void created() override;
  void 初始化页面() override;
  void 填充劲力属性(int 词条, int 属性, const std::string& 文字, int 开启等级) const;
};

// Reinforcement, which the reinforcement screen and the force-affix screen both offer.
class 可加固页面 : public 令牌打造页面 {
 public:
  static int 根据令牌加固等级获取所需贡献(int 等级) { return 20 * 等级 + 80; }

  void 点击按钮(Button btn) override;

 protected:
  void 加固令牌();

 private:
  bool 加固令牌接口();
  bool 加固令牌返回处理(const Reply& reply);
};

class 令牌加固C : public 可加固页面 {
 private:
  void 初始化页面() override;
};

class 令符强化C : public 令牌打造页面 {
 public:
  static int 根据令符等级获取所需功勋(int 等级);

  void 点击按钮(Button btn) override;

 private:
  void 初始化页面() override;

  void 选择令符属性接口();
  bool 选择令符属性返回处理(const Reply& reply);
  void 强化令符();
  bool 强化令符接口();
  bool 强化令符返回处理(const Reply& reply);
  void 还原令符();
  bool 还原令符接口();
  bool 还原令符返回处理(Reply reply);

  int 选择的令符属性 = 0;
};

class 劲力强化C : public 可加固页面 {
 private:
  void 初始化页面() override;
};
