// The UDP probes, against a peer on loopback and free ports.
#include <gmock/gmock.h>

#include "engine/threads.h"
#include "support/game_test.h"
#include "tools/tool_settings.h"
#include "tools/udp/udp_probes.h"

namespace {

using namespace std::chrono_literals;

std::string textOf(const engine::Datagram& datagram) { return {datagram.bytes.begin(), datagram.bytes.end()}; }

int freePort() {
  engine::UdpSocket probe;
  probe.bind("127.0.0.1", 0);
  return probe.localPort();
}

// A peer on loopback, and the client's loop aimed at it.
struct LoopAgainstAPeer {
  LoopAgainstAPeer() {
    peer.bind("127.0.0.1", 0);
    toolSettings.udpPeer = toolSettings.udpListen = "127.0.0.1";
    toolSettings.udpPeerPort = peer.localPort();
    toolSettings.udpListenPort = freePort();
    loop = engine::ToolThread([](const std::atomic<bool>& stopping) {
      AsyncClient::AsyncUdpClient client;
      client.SendMsg(stopping);
    });
  }

  engine::UdpSocket peer;
  engine::ToolThread loop;  // Stopped before the peer goes.
};

TEST(UdpProbes, OneAnswerLetsTheLoopGoOnAndASilenceEndsIt) {
  LoopAgainstAPeer run;
  auto& peer = run.peer;
  auto& loop = run.loop;
  EXPECT_EQ(textOf(peer.receive(2s)), "Client0");
  // Nothing more goes out until an answer has come.
  EXPECT_ANY_THROW(peer.receive(600ms));
  const std::u16string answer = u"好";
  engine::Bytes utf16{static_cast<std::uint8_t>(answer[0] & 0xFF), static_cast<std::uint8_t>(answer[0] >> 8)};
  peer.sendTo(utf16, "127.0.0.1", toolSettings.udpListenPort);
  EXPECT_EQ(textOf(peer.receive(2s)), "Client1");
  EXPECT_EQ(textOf(peer.receive(2s)), "Client2");

  // No second answer: the receive gives up within its 5 s, and the loop with it.
  for (int i = 0; i < 80 && loop.running(); ++i) std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(loop.running());
}

TEST(UdpProbes, AStopEndsTheWaitForTheFirstAnswerAtOnce) {
  LoopAgainstAPeer run;
  EXPECT_EQ(textOf(run.peer.receive(2s)), "Client0");
  // Past the pause behind the send: the loop is waiting for an answer that does not come.
  std::this_thread::sleep_for(500ms);
  const auto asked = std::chrono::steady_clock::now();
  run.loop.stop();
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
}

TEST(UdpProbes, TheAnswersArriveOnLoopbackOnly) {
  toolSettings.udpPeer = toolSettings.udpListen = "127.0.0.1";
  toolSettings.udpPeerPort = freePort();
  toolSettings.udpListenPort = freePort();
  const AsyncClient::AsyncUdpClient client;
  // Had the client taken the port on every address, no other loopback address could have it too.
  engine::UdpSocket other;
  EXPECT_NO_THROW(other.bind("127.0.0.2", toolSettings.udpListenPort));
  EXPECT_ANY_THROW(engine::UdpSocket().bind("127.0.0.1", toolSettings.udpListenPort));
}

TEST(UdpProbes, TheStopEndsTheLoopAtOnce) {
  LoopAgainstAPeer run;
  auto& peer = run.peer;
  auto& loop = run.loop;
  EXPECT_EQ(textOf(peer.receive(2s)), "Client0");
  const auto start = std::chrono::steady_clock::now();
  loop.stop();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST(UdpProbes, AProbeGoesOutFromWhereTheToolsListenAndWaitsThereOnly) {
  engine::UdpSocket peer;
  peer.bind("127.0.0.1", 0);
  toolSettings.probePeer = "127.0.0.1";
  toolSettings.probePort = peer.localPort();
  toolSettings.udpListen = "127.0.0.2";
  UDPClient1::UDPClient client;
  std::thread answering([&] {
    const auto probe = peer.receive(2s);
    EXPECT_EQ(probe.host, "127.0.0.2");
    // Had the probe taken its port on every address, no other loopback address could have it while it waits.
    EXPECT_NO_THROW(engine::UdpSocket().bind("127.0.0.1", probe.port));
    peer.sendTo(engine::toBytes("pong"), probe.host, probe.port);
  });
  client.start_client();
  answering.join();
  toolSettings.udpListen = "127.0.0.1";
  ASSERT_TRUE(client.receivePoint);
  EXPECT_EQ(textOf(*client.receivePoint), "pong");
}

TEST(UdpProbes, AProbeWaitsFiveSecondsAtMostAndThenSendsNoMore) {
  engine::UdpSocket peer;
  peer.bind("127.0.0.1", 0);
  toolSettings.probePeer = toolSettings.udpListen = "127.0.0.1";
  toolSettings.probePort = peer.localPort();
  UDPClient1::UDPClient client;

  std::thread answering([&] {
    const auto probe = peer.receive(2s);
    peer.sendTo(engine::toBytes("pong"), probe.host, probe.port);
  });
  client.start_client();
  answering.join();
  ASSERT_TRUE(client.receivePoint);
  EXPECT_EQ(textOf(*client.receivePoint), "pong");

  const auto start = std::chrono::steady_clock::now();
  client.start_client();  // The peer reads it and stays silent.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 6s);
  EXPECT_EQ(textOf(peer.receive(1s)), "gggg");
  client.start_client();
  EXPECT_ANY_THROW(peer.receive(300ms));
}

using UdpTab = GameTest;

// The tab's stop comes from the frame: it must not wait out a probe's five seconds.
TEST_F(UdpTab, AStopDuringAProbesWaitTakesEffectAtOnce) {
  engine::UdpSocket peer, loopPeer;
  peer.bind("127.0.0.1", 0);
  loopPeer.bind("127.0.0.1", 0);
  toolSettings.probePeer = toolSettings.udpPeer = toolSettings.udpListen = "127.0.0.1";
  toolSettings.probePort = peer.localPort();
  toolSettings.udpPeerPort = loopPeer.localPort();
  toolSettings.udpListenPort = freePort();
  const auto node = show("Group {}", std::make_shared<UDPC>());
  harness.key("Space");
  harness.step();
  EXPECT_EQ(textOf(peer.receive(2s)), "gggg");
  const auto asked = std::chrono::steady_clock::now();
  node.destroy();
  harness.step();
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
}

}  // namespace
