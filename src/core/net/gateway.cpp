/*
 * Carries a request to the server and brings its reply back, blocking the calling thread. 交换 packs
 * and sends the frame, unpacks the answer and turns a failure into a missing reply. The public
 * calls then check for an abnormal account and let 处理通告 replace notices, so handlers see those as
 * plain refusals.
 */
#include "core/net/gateway.h"

#include "core/deployment.h"
#include "core/ui/ui_manager.h"
#include "engine/log.h"
#include "engine/tcp.h"
#include "engine/worker.h"

namespace 服务器请求C {
namespace {

constexpr std::size_t kLongestPackedReply = 256 << 10, kLongestReply = 1 << 20;

enum 状态 { 账号异常甲 = 41, 账号异常乙 = 43, 其他设备登录 = 51, 版本过旧 = 61, 服务器维护 = 71 };

// Base64 of the frame and the version, then the token twice: in digits and in bytes.
engine::Bytes 封包(const Frame& 请求) {
  // The version is added to a copy, so onExchange still gets the caller's own frame.
  auto packet = engine::toBytes(engine::toBase64(Frame(请求).text(版本号).bytes()) + std::to_string(token));
  // Low byte first: token 258 ends the packet as 2, 1, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) packet.push_back(token >> shift);
  return packet;
}

Reply 交换(const Frame& 请求, const std::string& 地址) {
  if (beforeExchange) beforeExchange();
  Reply reply;
  try {
    std::optional<engine::Bytes> content;
    engine::exchange({.host = 地址,
                      .port = deployment.port,
                      .request = 封包(请求),
                      .longestReply = kLongestPackedReply,
                      .isComplete = [&](engine::ByteView received) {
                        // Unpacking doubles as the test for the end: the reply is complete once
                        // gunzip yields content.
                        content = engine::gunzip(received, kLongestReply);
                        return content.has_value();
                      }});
    // Empty content would look like a missing reply anyway; throwing also gets it logged.
    if (content->empty()) engine::fail("the reply is empty");
    reply = Reply(std::move(*content));
  } catch (const std::exception& error) {
    engine::warn("request {} failed: {}", 请求.bytes().front(), error.what());
  }
  if (onExchange) onExchange(请求, reply);
  return reply;
}

Reply 通告(std::string 模块, std::string 提示 = "") {
  engine::onMainThread([=] {
    engine::guarded("notice", [&] {
      if (!提示.empty()) UIManager::instance->弹窗提示(提示);
      UIManager::instance->OpenUI(模块);
    });
  });
  // Zero is neither a success nor a missing reply.
  return Reply(engine::Bytes{0});
}

Reply 处理通告(Reply reply) {
  switch (reply.status()) {
    case 其他设备登录: return 通告("设备登录提示");
    case 版本过旧: return 通告("版本更新提示", "版本需要更新");
    case 服务器维护: return 通告("服务器维护提示", "服务器正在更新维护");
    default: return reply;
  }
}

bool 数据异常(const Reply& reply) { return reply.status() == 账号异常甲 || reply.status() == 账号异常乙; }

}  // namespace

Reply 提交byte(const Frame& 请求) {
  auto reply = 交换(请求, deployment.server);
  if (数据异常(reply)) 账号异常 = true;
  return 处理通告(std::move(reply));
}

Reply 提交byte(const Frame& 请求, const std::string& 地址) {
  engine::log("压缩前长度{}", 请求.bytes().size());
  auto reply = 交换(请求, 地址);
  if (数据异常(reply)) toast("账号数据异常");
  return 处理通告(std::move(reply));
}

}  // namespace 服务器请求C
