// The world chat on the main page: what players broadcast, and a few notices. Each account keeps its last lines on
// the device.
#pragma once

#include <string>
#include <vector>

#include "core/net/reply.h"
#include "engine/component.h"

class 世界消息C : public engine::Component {
 public:
  static inline engine::Instance<世界消息C> instance;

  // Polls now, and starts the interval afresh.
  void 刷新传音方法();

  void 升级后打造装备提示();
  void 升级后打开礼包提示();

  // These occasions have no line of their own.
  void 高人传授掉落提示() { 显示小聊天框(); }
  void 添加侠客行提醒() { 显示小聊天框(); }
  void 添加引导结束文字() { 显示小聊天框(); }

 private:
  void created() override;
  void started() override;
  void frame() override;

  void 添加聊天信息(std::string info);
  void 显示小聊天框();
  void 显示大聊天框();
  void 打开大图();

  void 发送传音方法();
  void 传音返回处理(const Reply& reply);

  engine::Node 大图, 传音页面, 聊天父物体;
  std::string 存档键;
  std::vector<std::string> 存储的显示列表;  // The oldest first.
  engine::Seconds 刷新传音倒计时{5};
  bool 小框待重画 = false;
};
