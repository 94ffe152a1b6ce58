#include "tools/udp/udp_probes.h"

#include <algorithm>

#include "engine/checked.h"
#include "engine/controls.h"
#include "engine/log.h"
#include "tools/tool_settings.h"

namespace AsyncClient {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// What arrives is read as UTF-16, little-endian.
std::string utf16(const engine::Bytes& bytes) {
  std::u16string units;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) units.push_back(char16_t(bytes[i] | bytes[i + 1] << 8));
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t point = units[i];
    if (point >= 0xD800 && point < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      point = 0x10000 + ((point - 0xD800) << 10) + (units[++i] - 0xDC00);
    } else if (point >= 0xD800 && point < 0xE000) {
      point = 0xFFFD;
    }
    const auto put = [&](unsigned value) { text.push_back(static_cast<char>(value)); };
    if (point < 0x80) put(point);
    else if (point < 0x800) put(0xC0 | point >> 6), put(0x80 | (point & 0x3F));
    else if (point < 0x10000) put(0xE0 | point >> 12), put(0x80 | (point >> 6 & 0x3F)), put(0x80 | (point & 0x3F));
    else
      put(0xF0 | point >> 18), put(0x80 | (point >> 12 & 0x3F)), put(0x80 | (point >> 6 & 0x3F)),
          put(0x80 | (point & 0x3F));
  }
  return text;
}

}  // namespace

AsyncUdpClient::AsyncUdpClient() {
  // Only this machine may answer: the listening socket is bound to the address of the settings, loopback by default.
  udpReceive.bind(toolSettings.udpListen, toolSettings.udpListenPort);
  udpSend.connect(toolSettings.udpPeer, toolSettings.udpPeerPort);
}

void AsyncUdpClient::SendMsg(const std::atomic<bool>& stopping) {
  while (!stopping) {
    const int n = counter++;
    const std::lock_guard guard(lock);
    const auto sent = udpSend.send(engine::toBytes(fmt::format("Client{}", n)));
    engine::log("第{}个发送完毕！", n + 1);
    engine::log("number of bytes sent: {}", sent);
    if (!engine::pause(stopping, milliseconds(200))) return;
    ReceiveMessages(!已收到, stopping);
    if (!engine::pause(stopping, milliseconds(100))) return;
  }
}

void AsyncUdpClient::ReceiveMessages(bool 等待回答, const std::atomic<bool>& stopping) {
  const std::lock_guard guard(lock);
  if (!接收截止) 接收截止 = steady_clock::now() + engine::kToolTimeout;
  // Until the first answer the loop waits for it, a little at a time, so that a stop ends the wait at once; after that
  // it only takes what has come.
  constexpr milliseconds 一会儿{50};
  while (true) {
    const auto 剩下 = std::chrono::duration_cast<milliseconds>(*接收截止 - steady_clock::now());
    const auto 等待 = 等待回答 ? std::clamp(剩下, milliseconds(0), 一会儿) : milliseconds(0);
    if (udpReceive.readable(等待)) return 接收完成(udpReceive.receive(milliseconds(0)));
    if (stopping) return;
    if (剩下 <= milliseconds(0)) {
      engine::warn("没有收到回答: timed out after {} ms", engine::kToolTimeout.count());
      engine::fail("no answer within {} ms", engine::kToolTimeout.count());
    }
    if (!等待回答) return;
  }
}

void AsyncUdpClient::接收完成(const engine::Datagram& datagram) {
  接收截止.reset();
  已收到 = true;
  engine::log("Received: {}", utf16(datagram.bytes));
}

}  // namespace AsyncClient

void UDPClient1::UDPClient::start_client() {
  const std::atomic<bool> 不停 = false;
  start_client(不停);
}

void UDPClient1::UDPClient::start_client(const std::atomic<bool>& stopping) {
  engine::log("客户端启动");
  try {
    // Its answer may come only to the address where the tools listen, loopback by default, and not to every address
    // of the machine, as a socket that the first send bound would take it.
    if (!bound) client.bind(toolSettings.udpListen, 0);
    bound = true;
    client.sendTo(engine::toBytes("gggg"), toolSettings.probePeer, toolSettings.probePort);
    // The wait goes a little at a time, so that a stop ends it at once; a stop is no failure, and the socket stays.
    const auto 截止 = std::chrono::steady_clock::now() + engine::kToolTimeout;
    while (!client.readable(std::chrono::milliseconds(50))) {
      if (stopping) return;
      if (std::chrono::steady_clock::now() >= 截止) engine::fail("timed out after {} ms", engine::kToolTimeout.count());
    }
    auto datagram = client.receive(std::chrono::milliseconds(0));
    engine::warn("{}", std::string(datagram.bytes.begin(), datagram.bytes.end()));
    receivePoint = std::move(datagram);
  } catch (const std::exception& error) {
    engine::warn("探测失败: {}", error.what());
    client.close();
  }
}

void UDPC::started() {
  发送循环 = engine::ToolThread([](const std::atomic<bool>& stopping) {
    AsyncClient::AsyncUdpClient 客户端;
    客户端.SendMsg(stopping);
  });
}

void UDPC::keyPressed(std::string_view key) {
  if (key != "Space" || engine::Input::typing() || 探测.running()) return;
  探测 = engine::ToolThread(
      [client = udpClient.get()](const std::atomic<bool>& stopping) { client->start_client(stopping); });
}

void UDPC::destroyed() {
  发送循环.stop();
  探测.stop();
}
