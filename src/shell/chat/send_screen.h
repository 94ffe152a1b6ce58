// Where the player speaks to the world: a fixed phrase or an emoji, under a cooldown, or free text for a token.
#pragma once

#include "core/net/reply.h"
#include "core/ui/screen.h"
#include "shell/chat/chat_lines.h"

class 千里传音C : public UI基类 {
 public:
  void 数据填充() override;
  void 点击按钮(Button btn) override;

 private:
  void created() override;
  void frame() override { 刷新冷却(); }
  void 初始化发言();
  void 刷新冷却();
  void 关闭选择面板();
  void 打开常用语();

  // Sends the phrase or emoji whose number is the name of the entry just pressed.
  void 固定发言接口(聊天::发言类型 发送表情);
  void 固定发言返回处理(Reply reply);

  void 发言方法();
  void 传音返回处理(Reply reply);
  void 发言成功(int 今日次数);

  bool 常用语未列出 = true;  // until the player first opens them
  int 今日发送传音次数 = 0;
  std::int64_t 上次发送传音时间戳 = 0;
};
