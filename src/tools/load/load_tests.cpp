#include "tools/load/load_tests.h"

#include <random>

#include "core/net/text_road.h"
#include "engine/controls.h"
#include "engine/log.h"
#include "engine/markup.h"
#include "tools/load/cipher.h"
#include "tools/tool_settings.h"

namespace 工具 {

using std::chrono::milliseconds;

// How long a stop waits for the requests under way: against a silent peer one takes its whole time-out.
constexpr milliseconds kStopGrace{200};

std::string 登录注册C::注册请求() {
  thread_local std::mt19937_64 dice(std::random_device{}());
  return fmt::format("1001^{:016x}{:016x}^{}", dice(), dice(), toolSettings.testPassword);
}

void 登录注册C::发送请求(const std::atomic<bool>& stopping) {
  for (int i = 0; i < 每线程次数 && engine::pause(stopping, milliseconds(5)); ++i) {
    engine::log("{}", 服务器请求C::向服务器发送请求(注册请求()));
  }
}

void 登录注册C::开始压测() {
  if (压测中()) return;
  调度 = engine::ToolThread([](const std::atomic<bool>& stopping) {
    std::vector<engine::ToolThread> 线程;
    for (auto 等待 = milliseconds(3000); engine::pause(stopping, 等待); 等待 = milliseconds(1000)) {
      std::erase_if(线程, [](const engine::ToolThread& thread) { return !thread.running(); });
      for (int i = 0; i < 每次线程数; ++i) 线程.emplace_back(发送请求);
    }
    engine::stopAll(线程, kStopGrace);
  });
}

std::string 战斗管理器C::向服务器发送请求(const std::string& str) {
  auto stream = engine::TcpStream::connect(toolSettings.tcpPeer, toolSettings.burstPort);
  stream.send(engine::toBytes(测试加密::Encrypt(str)));
  const auto text = engine::utf8(stream.receive(1024));
  engine::log("{}", text);
  return text;
}

void 战斗管理器C::发送请求(const std::atomic<bool>& stopping) {
  // A failed exchange ends this thread's repetitions; the others go on.
  for (int i = 0; i < 每线程次数 && engine::pause(stopping, milliseconds(5)); ++i) {
    engine::log("{}", 向服务器发送请求("1004~aaaaa"));
  }
}

void 战斗管理器C::开始压测() {
  停止压测();
  for (int i = 0; i < 线程数; ++i) 线程.emplace_back(发送请求);
}

void 战斗管理器C::停止压测() { engine::stopAll(线程, kStopGrace); }

void test测试性能::created() { _url = toolSettings.httpUrl; }

void test测试性能::写内容(std::string text) {
  const std::lock_guard guard(lock);
  content = std::move(text);
}

std::string test测试性能::当前内容() const {
  const std::lock_guard guard(lock);
  return content;
}

void test测试性能::清理() { 写内容(""); }

void test测试性能::fixedStep() { node().descendant("rsl").text().set(engine::literal(当前内容())); }

void test测试性能::keyPressed(std::string_view key) {
  if (key == "A" && !engine::Input::typing()) HttpPost();
}

void test测试性能::向服务器发送请求() {
  // The exchange before is over: its socket is closed before the next opens.
  client.reset();
  const auto line = 测试加密::Encrypt("1001~1000000");
  client =
      std::make_unique<engine::AsyncTcp>(toolSettings.tcpPeer, toolSettings.exchangePort, engine::toBytes(line),
                                         engine::AsyncTcp::Steps{
                                             .failed =
                                                 [this](const std::string& error) {
                                                   engine::warn("异常信息：{}", error);
                                                   写内容(error);
                                                 },
                                             .sent = [line](std::size_t) { engine::log("客户端发送消息:{}", line); },
                                             .received =
                                                 [this](engine::Bytes received) {
                                                   auto text = engine::utf8(received);
                                                   engine::log("收到服务器消息:{}", text);
                                                   写内容(std::move(text));
                                                 },
                                         });
}

void test测试性能::向服务器发送请求2() {
  try {
    auto stream = engine::TcpStream::connect(toolSettings.tcpPeer, toolSettings.exchangePort);
    stream.send(engine::toBytes(测试加密::Encrypt("1002~999999")));
    auto text = engine::utf8(stream.receive(1024));
    engine::log("{}", text);
    写内容(std::move(text));
  } catch (const std::exception& error) {
    engine::warn("{}", error.what());
    写内容(error.what());
  }
}

std::string test测试性能::HttpPost() {
  engine::log("HttpPost");
  try {
    auto answer = engine::httpPost(_url, sendData, "application/json");
    engine::log("{}", sendData);
    engine::log("{}", answer);
    return answer;
  } catch (const std::exception&) {
    // The endpoint is a setting that stays out of the log, and the failure's message names it.
    engine::warn("HttpPost 未能完成");
    return {};
  }
}

}  // namespace 工具
