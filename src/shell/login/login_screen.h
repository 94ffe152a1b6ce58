// The first screen: registering, logging in, choosing a zone and entering the game.
#pragma once

#include "core/ui/screen.h"

class 登录注册C : public UI基类 {
 public:
  static inline engine::Instance<登录注册C> instance;

  void 点击按钮(Button btn) override;

 private:
  void created() override;
  void started() override;

  void 切到(const std::string& 面板名);
  void 注册();
  void 登录();
  void 进入江湖();
  void 打开进入游戏面板();
  void 打开选区面板();
  void 设为区按钮(const Node& 按钮, int 区);
  void 选区(int 区);

  engine::Seconds 上次点击登录时间戳{};
};

// The cloud that drifts across it.
class 云控制 : public engine::Component {
 private:
  void enabled() override { start(飘动()); }
  void disabled() override { node().killTweens(); }
  Routine 飘动();
};
