/*
 * Tests the packing and text codecs, the TCP exchange and the sealing of saved secrets. The
 * exchange tests go through ask, which counts a reply as complete from ten bytes on, against a
 * server whose behaviour each case scripts anew. The sealing test works on real files in a folder
 * of its own, and reopens the store to show what depends on the key file.
 */
#include "engine/codecs.h"

#include <filesystem>
#include <thread>

#include <unistd.h>

#include "core/deployment.h"
#include "engine/save.h"
#include "engine/tcp.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

TEST(Codecs, GunzipKeepsToItsLimitAndTellsAnUnfinishedMemberFromJunk) {
  const Bytes content(5000, 7);
  auto packed = gzip(content);
  EXPECT_EQ(gunzip(packed, content.size()), content);
  // The limit is exact: 5000 bytes pass at 5000 and throw at 4999.
  EXPECT_ANY_THROW(gunzip(packed, content.size() - 1));
  EXPECT_ANY_THROW(gunzip(toBytes("not gzip at all"), 100));

  // Bytes after a complete member are ignored, not taken for damage.
  packed.insert(packed.end(), {1, 2, 3});
  EXPECT_EQ(gunzip(packed, content.size()), content);
  // A gzip header is ten bytes long, so even the longest of these prefixes ends before any
  // content. Such a start gives nullopt, where junk throws.
  for (const std::size_t length : {0, 1, 10}) {
    EXPECT_EQ(gunzip(ByteView(packed).first(length), content.size()), std::nullopt) << length;
  }
  // Empty content is a result, distinct from the nullopt of an unfinished member.
  EXPECT_EQ(gunzip(gzip({}), 0), Bytes());

  const Bytes bytes{0, 0xff, 0x10, 'a'};
  EXPECT_EQ(fromBase64(toBase64(bytes)), bytes);
  EXPECT_EQ(fromHex("00 ff10 61"), bytes);
}

class Exchanges : public GameTest {
 protected:
  Bytes ask(std::chrono::milliseconds replyTimeout = 1000ms, std::size_t longestReply = 1000) {
    return exchange({.host = "127.0.0.1",
                     .port = deployment.port,
                     .request = toBytes("hello"),
                     .replyTimeout = replyTimeout,
                     .longestReply = longestReply,
                     .isComplete = [](ByteView received) { return received.size() >= 10; }});
  }

  static double secondsSince(std::chrono::steady_clock::time_point start) {
    return Seconds(std::chrono::steady_clock::now() - start).count();
  }
};

TEST_F(Exchanges, EndWhenTheReplyIsCompleteAndThrowOtherwise) {
  // Four bytes are too few, so the exchange must read on after the pause. The reply is then all 12
  // bytes, not cut at ten.
  server.serve([](int socket) {
    sendAll(socket, Bytes(4, 1));
    std::this_thread::sleep_for(50ms);
    sendAll(socket, Bytes(8, 2));
  });
  EXPECT_EQ(ask().size(), 12u);
  EXPECT_EQ(server.packets().at(0), toBytes("hello"));

  server.serve([](int socket) { sendAll(socket, Bytes(5, 1)); });  // and hangs up
  EXPECT_ANY_THROW(ask());

  // Ten bytes would complete the reply, yet 2000 must still throw against a limit of 1500.
  server.serve([](int socket) { sendAll(socket, Bytes(2000, 1)); });
  EXPECT_ANY_THROW(ask(1000ms, 1500));

  // The deployment is shared state, so the port is put back for whatever runs next.
  const auto port = deployment.port;
  const ClosedPort closed;
  deployment.port = closed.number();
  EXPECT_ANY_THROW(ask());
  deployment.port = port;
}

// The time-out is for the whole reply: a peer that sends a byte now and then cannot hold the game.
TEST_F(Exchanges, ATricklingReplyTimesOut) {
  // Nine bytes never complete the reply, and each gap of 150 ms is shorter than the time-out of
  // 400 ms. A time-out that began afresh with each byte would let this run for about 1.35 s, past
  // the upper bound below.
  server.serve([](int socket) {
    for (int i = 0; i < 9; ++i) {
      sendAll(socket, Bytes{1});
      std::this_thread::sleep_for(150ms);
    }
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_ANY_THROW(ask(400ms));
  EXPECT_THAT(secondsSince(start), testing::AllOf(testing::Gt(0.35), testing::Lt(0.9)));
}

TEST(KeyStore, SealsSoThatOnlyThisInstallationCanOpenWhatWasNotAltered) {
  // The process id keeps test runs at the same time out of each other's key files.
  const auto folder = fs::temp_directory_path() / fmt::format("dremaunt-keys-{}", getpid());
  save::open(folder);
  const auto sealed = save::seal("open-sesame");
  EXPECT_NE(sealed, save::seal("open-sesame"));  // a fresh nonce each time
  EXPECT_EQ(save::unseal(sealed), "open-sesame");
  EXPECT_EQ(save::unseal(save::seal("")), "");
  EXPECT_EQ(fs::status(folder / "save.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  auto altered = fromBase64(sealed);
  // One bit is flipped at the start, inside and at the end. The second flip restores it, so that
  // each round tests a single change.
  for (const auto at : {std::size_t{0}, std::size_t{14}, altered.size() - 1}) {
    altered.at(at) ^= 1;
    EXPECT_EQ(save::unseal(toBase64(altered)), std::nullopt) << at;
    altered.at(at) ^= 1;
  }
  for (const auto* text : {"", "short", "!!not base64!!"}) EXPECT_EQ(save::unseal(text), std::nullopt) << text;

  save::open(folder);
  EXPECT_EQ(save::unseal(sealed), "open-sesame");  // the key is kept in its own file
  // Without its file the key is lost: the reopened store has another, and the old text no longer
  // opens.
  fs::remove(folder / "save.key");
  save::open(folder);
  EXPECT_EQ(save::unseal(sealed), std::nullopt);
  fs::remove_all(folder);
}

}  // namespace
