/*
 * Runs the client's request path against a local test server: how a frame is encoded and sent, how
 * a reply is gathered and unpacked, and what the caller gets when the server is silent, out of
 * reach or answers with a special status. A failed exchange comes back as a missing reply and not
 * as an exception, whereas reading past the end of a reply throws.
 */
#include "core/net/gateway.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/deployment.h"
#include "core/net/reading.h"
#include "core/ui/ui_manager.h"
#include "engine/random.h"
#include "support/game_test.h"

namespace {

using engine::Bytes;
using 服务器请求C::提交byte;
using Gateway = GameTest;

TEST_F(Gateway, WrapsTheFrameWithTheVersionAndTheTokenTwice) {
  服务器请求C::token = -2;
  提交byte(Frame::withoutAccount(107).u8(0));
  // The token -2 goes out as text and again as four little-endian bytes.
  EXPECT_EQ(server.packets().at(0), engine::toBytes("awAwODU2QjZF-2\xfe\xff\xff\xff"));

  const auto frame = Frame(255, 7).i16(-2).password("ab").u8(0);
  EXPECT_EQ(engine::toHex(frame.bytes()), fmt::format("ff{}07feff02000000616200", kAccount));
  // A password is written as a four-byte length, here 2, and then its bytes; the redacted form
  // keeps the length and zeroes the letters.
  EXPECT_EQ(engine::toHex(frame.redacted()), fmt::format("ff{}07feff02000000000000", kAccount));
}

TEST_F(Gateway, ReadsALongReplyThatComesInPieces) {
  Bytes content{1};
  while (content.size() < 9000) content.push_back(engine::random().range(0, 256));
  server.serve([packed = engine::gzip(content)](int socket) mutable {
    // Bytes behind the end of the gzip stream must not disturb the reply.
    packed.insert(packed.end(), {9, 9, 9});
    // Random content hardly compresses, so 100 bytes are far from the whole stream and the client
    // has to go on reading after the pause.
    sendAll(socket, engine::ByteView(packed).first(100));
    std::this_thread::sleep_for(50ms);
    sendAll(socket, engine::ByteView(packed).subspan(100));
  });
  EXPECT_EQ(提交byte(Frame(1)).bytes(), content);
}

TEST_F(Gateway, GivesNothingForWhatIsNotAWholeReply) {
  auto cut = engine::gzip(Bytes(50, 1));
  cut.pop_back();
  // Nothing at all, junk, a stream without its last byte, one that unpacks to nothing, and one
  // that is small on the wire but unpacks to 50 MiB all count as missing.
  for (const auto& sent :
       {Bytes(), engine::toBytes("junk, not gzip"), cut, engine::gzip({}), engine::gzip(Bytes(50 << 20, 1))}) {
    server.serve([&](int socket) { sendAll(socket, sent); });
    EXPECT_TRUE(提交byte(Frame(1)).missing()) << sent.size();
  }
  const ClosedPort closed;
  deployment.port = closed.number();
  EXPECT_TRUE(提交byte(Frame(1)).missing());
}

TEST_F(Gateway, GivesUpOnSilenceAfterFiveSeconds) {
  server.serve([](int socket) {
    char untilClosed;
    // Blocks without answering until the client hangs up, which lets the handler end as well.
    recv(socket, &untilClosed, 1, 0);
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(提交byte(Frame(1)).missing());
  EXPECT_NEAR(engine::Seconds(std::chrono::steady_clock::now() - start).count(), 6, 1.3);
}

// A listener whose queue is full lets the next connection hang, as an unreachable server does.
TEST_F(Gateway, GivesUpOnAServerThatNeverTakesTheCall) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  ASSERT_EQ(listen(listener, 0), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  std::vector<int> queued;
  // Nobody accepts, so these non-blocking connections fill the queue; the sleep below gives them
  // time to get there.
  for (int i = 0; i < 3; ++i) {
    queued.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    connect(queued.back(), reinterpret_cast<sockaddr*>(&address), length);
  }
  std::this_thread::sleep_for(100ms);

  deployment.port = ntohs(address.sin_port);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(提交byte(Frame(1)).missing());
  EXPECT_NEAR(engine::Seconds(std::chrono::steady_clock::now() - start).count(), 5, 1);
  for (const int socket : queued) close(socket);
  close(listener);
}

TEST_F(Gateway, AbnormalAccountsOnlyRaiseTheFlag) {
  for (const std::uint8_t status : {41, 43}) {
    server.reply(Bytes{status, 5});
    EXPECT_EQ(提交byte(Frame(1)).bytes(), (Bytes{status, 5}));
    // exchange also lowers the flag, so the next status has to raise it anew.
    EXPECT_TRUE(服务器请求C::账号异常.exchange(false));
    EXPECT_EQ(takeToast(), "");
  }
  server.reply(Bytes{41});
  // With an address passed in, the same status toasts instead of raising the flag.
  提交byte(Frame(1), "127.0.0.1");
  EXPECT_FALSE(服务器请求C::账号异常.load());
  EXPECT_EQ(takeToast(), "账号数据异常");
}

TEST_F(Gateway, ANoticeLeavesTheHandlerOneZeroByte) {
  const std::tuple<std::uint8_t, std::string, std::string> cases[] = {
      {51, "设备登录提示", ""}, {61, "版本更新提示", "版本需要更新"}, {71, "服务器维护提示", "服务器正在更新维护"}};
  for (const auto& [status, notice, toast] : cases) {
    server.reply(Bytes{status, 5});
    // The 5 is dropped and the status becomes 0, which 回复成功 takes for a refusal.
    EXPECT_EQ(提交byte(Frame(1)).bytes(), Bytes{0});
    EXPECT_TRUE(UIManager::instance->页面显示中(notice));
    EXPECT_EQ(takeToast(), toast);
  }
}

TEST(Replies, AreNeverReadPastTheirEnd) {
  Reply reply(engine::fromHex("01 02 04 0000 f4010000 00 ffff 03000000 ff"));
  EXPECT_THAT(解析返回字节工具::通用奖励list返回处理(reply),
              testing::ElementsAre(奖励展示Data(4, 0, 500), 奖励展示Data(0, -1, 3)));
  // One byte, ff, is left over, which is too short for an i16.
  EXPECT_ANY_THROW(reply.i16());
  EXPECT_ANY_THROW(reply.text(-1));
  EXPECT_ANY_THROW(reply.text8());
  EXPECT_ANY_THROW(Reply().u8());
}

TEST(Replies, APagedReadFailsOnACursorThatComesRoundAgain) {
  EXPECT_TRUE(readPages(0, [](int at) { return at < 20 ? NextPage::at(at + 10) : NextPage::none(); }));
  // The cursor goes 0, 10, 20 and back to 0; without a check for repeats this read would not end.
  EXPECT_FALSE(readPages(0, [](int at) { return NextPage::at((at + 10) % 30); }));
}

}  // namespace
