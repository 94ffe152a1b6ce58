/*
 * Exchanges texts with the server over its text and upload ports. A request is the text, "~" and
 * the device id, gzipped behind a length head; a reply has the same kind of head, which bodyOf
 * uses both to detect the end and to cut out the body. 向服务器发送请求 turns a failure into an empty
 * string, while 循环发送存档 lets it reach the caller.
 */
#include "core/net/text_road.h"

#include <algorithm>

#include "core/deployment.h"
#include "core/util/math_tools.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/markup.h"
#include "engine/tcp.h"

namespace 服务器请求C {
namespace {

using std::chrono::milliseconds;

constexpr std::uint32_t kLongestBody = 4096 - headSize;
constexpr milliseconds kReplyTimeout{2500};

// Nothing until all of it has arrived.
std::optional<engine::ByteView> bodyOf(engine::ByteView packet) {
  if (packet.size() < headSize) return std::nullopt;
  std::uint32_t length = 0;  // A negative length reads as a huge one.
  for (int shift = 0; const std::uint32_t byte : packet.first(headSize)) {
    // Low byte first, as MakePackage writes it: 16, 1 means 272 bytes.
    length |= byte << shift;
    shift += 8;
  }
  // Waiting for more bytes cannot mend a bad length, so this throws. Checking it before the sum
  // below also keeps a huge length from wrapping round.
  if (length > kLongestBody) engine::fail("the reply states a length of {}", static_cast<int>(length));
  if (packet.size() < headSize + length) return std::nullopt;
  return packet.subspan(headSize, length);
}

engine::Bytes 封包(const std::string& text) {
  return MakePackage(engine::gzip(engine::toBytes(text + "~" + engine::deviceId())));
}

std::string exchangeTexts(engine::Bytes request, int port, milliseconds replyTimeout) {
  const auto packet = engine::exchange({
      .host = deployment.server,
      .port = port,
      .request = std::move(request),
      .replyTimeout = replyTimeout,
      .isComplete = [](engine::ByteView received) { return bodyOf(received).has_value(); },
  });
  // The body is a view into packet, which must therefore outlive the unpacking.
  return engine::utf8(QRTM::数学工具::Decompress11(bodyOf(packet).value()));
}

}  // namespace

std::string 向服务器发送请求(const std::string& str) {
  try {
    auto reply = exchangeTexts(封包(str), deployment.textPort, kReplyTimeout);
    engine::log("返回 {}", reply);
    return reply;
  } catch (const std::exception& error) {
    engine::warn("a text request failed: {}", error.what());
    return {};
  }
}

std::string 循环发送存档(const std::string& savedata) {
  auto packet = 封包(savedata);
  engine::warn("报文 {}", packet.size());
  return exchangeTexts(std::move(packet), deployment.uploadPort, milliseconds::max());
}

std::string 云存档(std::string savedata) {
  // Rounds up, counting characters and not bytes: if 最大数据长度 were 100, 250 characters would need 3
  // sends. An empty save gives 0.
  要发送的次数 = (engine::count(engine::characters(savedata)) + 最大数据长度 - 1) / 最大数据长度;
  return savedata;
}

engine::Bytes MakePackage(engine::ByteView data) {
  engine::Bytes packet;
  for (int byte = 0; byte < headSize; ++byte) packet.push_back(static_cast<std::uint8_t>(data.size() >> 8 * byte));
  packet.insert(packet.end(), data.begin(), data.end());
  return packet;
}

std::string Encrypt(const std::string& strQ) {
  auto text =
      engine::toBase64(engine::encryptDes(engine::toBytes(strQ), deployment.cipherKey, deployment.cipherVector));
  // Base64 has no percent sign of its own, so the swap stays unambiguous for the receiver.
  std::ranges::replace(text, '+', '%');
  return text;
}

}  // namespace 服务器请求C
