/*
 * Tests the text protocol to the server against a local one that plays a scripted part on a raw
 * socket. A packet is a length of four bytes, low byte first, followed by a gzip member with the
 * text. Ordinary requests turn every failure tested here into an empty answer, whereas the save
 * upload throws, so callers have to treat the two differently.
 */
#include "core/net/text_road.h"

#include <thread>

#include <gtest/gtest.h>
#include <sys/socket.h>

#include "core/deployment.h"
#include "engine/application.h"
#include "support/game_test.h"

namespace {

using namespace 服务器请求C;
using engine::Bytes;
using engine::ByteView;

Bytes packetOf(const std::string& text) { return MakePackage(engine::gzip(engine::toBytes(text))); }

class TextRoad : public GameTest {
 protected:
  void answerWith(const Bytes& bytes) {
    // Captured by value, because the server runs the handler after this function has returned.
    server.serve([bytes](int socket) { sendAll(socket, bytes); });
  }
};

TEST_F(TextRoad, SendsOneGzipMemberAndReadsAReplyThatComesInPieces) {
  server.serve([packet = packetOf("改名成功")](int socket) {
    // The cuts fall inside the length and inside the gzip member, so the client must gather both
    // over several reads. The pauses keep the pieces from arriving as one.
    for (const auto piece : {ByteView(packet).first(2), ByteView(packet).subspan(2, 9), ByteView(packet).subspan(11)}) {
      sendAll(socket, piece);
      std::this_thread::sleep_for(30ms);
    }
  });
  EXPECT_EQ(向服务器发送请求("101~13000000060~青云门"), "改名成功");

  const auto sent = server.packets().at(0);
  // The length does not count its own four bytes.
  EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 4), (Bytes{static_cast<std::uint8_t>(sent.size() - 4), 0, 0, 0}));
  EXPECT_EQ(engine::utf8(engine::gunzip(ByteView(sent).subspan(4), 4096).value()),
            "101~13000000060~青云门~" + engine::deviceId());
}

TEST_F(TextRoad, ABrokenReplyIsNoAnswer) {
  const auto good = packetOf("ok");
  // Overwrites the stated length and then cuts or pads the packet with zeros to the given size, so
  // that the two can disagree.
  const auto stating = [&](std::string_view length, std::size_t size) {
    auto packet = good;
    std::ranges::copy(engine::fromHex(length), packet.begin());
    packet.resize(size);
    return packet;
  };
  const std::pair<const char*, Bytes> cases[] = {
      {"4093 bytes", stating("fd0f0000", 4097)},
      {"a negative length", stating("ffffffff", good.size())},
      {"a short body", stating("64000000", good.size())},
      {"a length that cuts the member", stating("10000000", good.size())},
      {"no gzip", engine::fromHex("03000000 010203")},
      {"nothing", {}},
  };
  for (const auto& [what, bytes] : cases) {
    answerWith(bytes);
    EXPECT_EQ(向服务器发送请求("1"), "") << what;
  }

  // 0ffc is 4092, which with the four length bytes makes 4096, the largest packet accepted; 4093
  // was refused above. The zeros behind the member do no harm.
  answerWith(stating("fc0f0000", 4096));
  EXPECT_EQ(向服务器发送请求("1"), "ok");
}

TEST_F(TextRoad, GivesUpOnSilence) {
  server.serve([](int socket) {
    char byte = 0;
    recv(socket, &byte, 1, 0);  // Until the client hangs up.
  });
  const auto begun = std::chrono::steady_clock::now();
  EXPECT_EQ(向服务器发送请求("1"), "");
  const auto waited = std::chrono::steady_clock::now() - begun;
  // The bounds are wide, as they only have to show that the client waits a few seconds and then
  // gives up.
  EXPECT_TRUE(waited > 2300ms && waited < 4900ms);
}

TEST_F(TextRoad, TheUploadHasItsOwnPortAndThrows) {
  const ClosedPort closed;
  // With nothing listening on the text port a request fails, so the upload that succeeds must use
  // a port of its own.
  deployment.textPort = closed.number();
  answerWith(packetOf("已保存"));
  EXPECT_EQ(向服务器发送请求("1"), "");
  EXPECT_EQ(循环发送存档("存档"), "已保存");
  server.hangUp();
  EXPECT_ANY_THROW(循环发送存档("存档"));

  for (const auto& [text, chunks] :
       {std::pair{std::string(), 0}, {std::string(9999, 'x') + "存", 1}, {std::string(10001, 'x'), 2}}) {
    云存档(text);
    EXPECT_EQ(要发送的次数, chunks);
  }
}

TEST_F(TextRoad, TheCipherMatchesAKnownAnswer) {
  deployment.cipherKey = "90817263";
  deployment.cipherVector = "Qomrel.V";
  EXPECT_EQ(Encrypt("存档13"), "g%d%2REdIO28/y%CdKhABw==");
}

}  // namespace
