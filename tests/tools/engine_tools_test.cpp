// What the engine gives the developers' tools: DES both ways, sockets with time-outs, threads that are joined.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "core/deployment.h"
#include "engine/save.h"
#include "engine/sockets.h"
#include "engine/threads.h"
#include "tools/load/cipher.h"
#include "tools/loopback_peers.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

TEST(ToolCipher, DecipheringGivesBackWhatWasEncipheredAndNoLineHoldsAPlus) {
  deployment.cipherKey = "90817263";
  deployment.cipherVector = "Qomrel.V";
  const auto short_ = 测试加密::Encrypt("1004~aaaaa");
  EXPECT_EQ(short_.size(), 24u);
  EXPECT_TRUE(short_.ends_with("=="));
  EXPECT_EQ(fromBase64(std::string(short_)).size(), 16u);

  bool sawPercent = false;
  for (int i = 0; i < 64; ++i) {
    const auto plain = fmt::format("1001~{} 小黑{}", i * 7919, std::string(i % 9, 'x'));
    const auto line = 测试加密::Encrypt(plain);
    EXPECT_EQ(line.find('+'), std::string::npos) << line;
    sawPercent |= line.find('%') != std::string::npos;
    EXPECT_EQ(测试加密::Decrypt(line), plain);
  }
  EXPECT_TRUE(sawPercent);
  EXPECT_ANY_THROW(decryptDes(toBytes("seven b"), "90817263", "Qomrel.V"));
}

TEST(ToolSockets, ASilentPeerTimesOutAndAClosedPortFailsAtOnce) {
  LoopbackTcpPeer silent([](const Bytes&) { return std::nullopt; });
  auto stream = TcpStream::connect("127.0.0.1", silent.port(), 200ms);
  stream.send(toBytes("hello"));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_ANY_THROW(stream.receive(1024));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);

  UdpSocket unanswered;
  unanswered.bind("127.0.0.1", 0);
  EXPECT_ANY_THROW(unanswered.receive(100ms));
  EXPECT_ANY_THROW(httpPost("ftp://127.0.0.1/", "", "text/plain"));
}

TEST(ToolSockets, UdpDatagramsCarryTheirSender) {
  UdpSocket peer, client;
  peer.bind("127.0.0.1", 0);
  client.connect("127.0.0.1", peer.localPort());
  EXPECT_EQ(client.send(toBytes("Client0")), 7u);
  const auto datagram = peer.receive(1s);
  EXPECT_EQ(std::string(datagram.bytes.begin(), datagram.bytes.end()), "Client0");
  EXPECT_EQ(datagram.host, "127.0.0.1");
  peer.sendTo(toBytes("ok"), datagram.host, datagram.port);
  EXPECT_EQ(client.receive(1s).bytes, toBytes("ok"));
}

TEST(ToolSockets, AnAsynchronousExchangeTellsItsStepsAndHttpPostReadsTheBody) {
  LoopbackTcpPeer echo([](const Bytes& received) { return std::optional(received); });
  std::mutex lock;
  std::string got, error;
  {
    AsyncTcp exchange("127.0.0.1", echo.port(), toBytes("ping"),
                      {.failed =
                           [&](const std::string& what) {
                             const std::lock_guard guard(lock);
                             error = what;
                           },
                       .received =
                           [&](Bytes bytes) {
                             const std::lock_guard guard(lock);
                             got = utf8(bytes);
                           }});
    for (int i = 0; i < 200 && got.empty(); ++i) std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(got, "ping");
  EXPECT_EQ(error, "");

  LoopbackTcpPeer web(httpAnswer("answered"));
  EXPECT_EQ(httpPost(fmt::format("http://127.0.0.1:{}/vac?aa=1", web.port()), R"({ "ids":[123],"Name":小黑})",
                     "application/json"),
            "answered");
  const auto request = web.received().at(0);
  const std::string text(request.begin(), request.end());
  EXPECT_THAT(text, testing::StartsWith("POST /vac?aa=1 HTTP/1.1\r\n"));
  EXPECT_THAT(text, testing::HasSubstr("Content-Type: application/json\r\n"));
  EXPECT_THAT(text, testing::EndsWith(R"({ "ids":[123],"Name":小黑})"));
}

TEST(ToolThreads, AStopEndsTheThreadAndTheProgramsEndJoinsTheRest) {
  std::atomic<int> passes = 0;
  ToolThread looping([&](const std::atomic<bool>& stopping) {
    while (pause(stopping, 5ms)) ++passes;
  });
  while (passes < 3) std::this_thread::sleep_for(1ms);
  looping.stop();
  const int afterStop = passes;
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(passes, afterStop);
  EXPECT_FALSE(looping.running());

  std::atomic<bool> ended = false;
  ToolThread forgotten([&](const std::atomic<bool>& stopping) {
    while (pause(stopping, 5ms)) {
    }
    ended = true;
  });
  stopToolThreads();
  EXPECT_TRUE(ended);
}

TEST(ToolThreads, AStopOfManyWaitsAMomentForAllAndLeavesTheBusyOnesToTheProgramsEnd) {
  std::atomic<bool> answered = false, busyEnded = false, quickEnded = false;
  std::vector<ToolThread> threads;
  threads.emplace_back([&](const std::atomic<bool>& stopping) {
    while (pause(stopping, 5ms)) {
    }
    quickEnded = true;
  });
  // As in a call that waits for a silent peer.
  threads.emplace_back([&](const std::atomic<bool>&) {
    while (!answered) std::this_thread::sleep_for(1ms);
    busyEnded = true;
  });
  const auto asked = std::chrono::steady_clock::now();
  stopAll(threads, 100ms);
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 400ms);
  EXPECT_TRUE(threads.empty());
  EXPECT_TRUE(quickEnded);
  EXPECT_FALSE(busyEnded);
  answered = true;
  stopToolThreads();
  EXPECT_TRUE(busyEnded);
}

// A burst's scheduler drops its finished threads while the program's end may be joining those very threads.
TEST(ToolThreads, TheProgramsEndAndAThreadThatDropsItsOwnJoinOneThreadOnce) {
  for (int round = 0; round < 200; ++round) {
    ToolThread scheduler([](const std::atomic<bool>& stopping) {
      std::vector<ToolThread> threads;
      while (!stopping) {
        std::erase_if(threads, [](const ToolThread& thread) { return !thread.running(); });
        threads.emplace_back([](const std::atomic<bool>&) {});
      }
    });
    std::this_thread::sleep_for(1ms);
    stopToolThreads();
    EXPECT_FALSE(scheduler.running());
  }
}

TEST(ToolFiles, ATextFileGoesIntoTheDataFolderAndNowhereElse) {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("tools-test-{}", getpid());
  save::open(folder.string());
  EXPECT_TRUE(save::writeText("全文案.txt", "一\n二\n"));
  std::ostringstream content;
  content << std::ifstream(folder / "全文案.txt").rdbuf();
  EXPECT_EQ(content.str(), "一\n二\n");
  EXPECT_FALSE(save::writeText("../elsewhere.txt", "x"));
  EXPECT_FALSE(save::writeText("", "x"));
  std::filesystem::remove_all(folder);
}

}  // namespace
