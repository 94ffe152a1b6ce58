// Load on test servers: bursts of registrations over the text road and of enciphered lines, and single exchanges
// with a TCP and an HTTP test peer. The bursts run on threads of their own, which touch only sockets and the log,
// and end when they are stopped or the program closes. A stop sends nothing more and does not wait for the requests
// under way, which the program's end does.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/component.h"
#include "engine/sockets.h"
#include "engine/threads.h"

namespace 工具 {

// The login screen's registration burst: 3 s after its start, and then every second, twelve threads that each send
// twenty registrations of fresh names.
class 登录注册C : public engine::Component {
 public:
  static constexpr int 每次线程数 = 12, 每线程次数 = 20;

  void 开始压测();
  void 停止压测() { 调度.stop(); }
  bool 压测中() const { return 调度.running(); }

  // "1001^", a fresh 128-bit name in 32 lowercase hexadecimal digits, "^" and the test password.
  static std::string 注册请求();
  static void 发送请求(const std::atomic<bool>& stopping);

 protected:
  void destroyed() override { 停止压测(); }

 private:
  engine::ToolThread 调度;
};

// The battle manager's burst of enciphered lines, twelve threads of five thousand each, to the TCP test peer.
class 战斗管理器C : public engine::Component {
 public:
  static constexpr int 线程数 = 12, 每线程次数 = 5000;

  void 开始压测();
  void 停止压测();

  static void 发送请求(const std::atomic<bool>& stopping);
  // One exchange: the line enciphered, the answer as UTF-8. Throws on failure and after 5 s.
  static std::string 向服务器发送请求(const std::string& str);

 protected:
  void destroyed() override { 停止压测(); }

 private:
  std::vector<engine::ToolThread> 线程;
};

// Single exchanges with the test peers; what came back shows in the text "rsl" at every fixed step.
class test测试性能 : public engine::Component {
 public:
  void 清理();
  void 向服务器发送请求();   // Asynchronous: the answer arrives on a thread of its own.
  void 向服务器发送请求2();  // Blocking, up to 5 s.
  std::string HttpPost();

  std::string 当前内容() const;

  const std::string sendData = R"({ "ids":[123],"Name":小黑})";

 protected:
  void created() override;
  void fixedStep() override;
  void keyPressed(std::string_view key) override;
  void destroyed() override { client.reset(); }

 private:
  void 写内容(std::string text);

  mutable std::mutex lock;
  std::string content;
  std::string _url;
  std::unique_ptr<engine::AsyncTcp> client;
};

}  // namespace 工具
