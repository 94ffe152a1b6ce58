// The test peers of the tools' tours: each on loopback and a free port, and the tools pointed at it.
#include "drive/tool_peers.h"

#include "core/deployment.h"
#include "engine/checked.h"
#include "engine/log.h"
#include "tools/tool_settings.h"

namespace {

// Port 0 has the system pick. The number is read while the probe is still bound, and the probe
// ends on return so that a tool can bind the port.
int freeUdpPort() {
  engine::UdpSocket probe;
  probe.bind("127.0.0.1", 0);
  return probe.localPort();
}

std::string textOf(const engine::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

// The UDP thread uses lock_ and heardUdp_, which are declared after udp_ and so destroyed before
// it. It has to be stopped while they still exist.
ToolPeers::~ToolPeers() { stop(); }

// Each branch binds its peer before it writes the settings, because the peer's port is known only
// then. Peers of different kinds can run side by side.
void ToolPeers::start(const std::string& kind) {
  if (kind == "tcp") {
    tcp_ = std::make_unique<LoopbackTcpPeer>(decipheringAnswer());
    toolSettings.tcpPeer = "127.0.0.1";
    toolSettings.exchangePort = toolSettings.burstPort = tcp_->port();
  } else if (kind == "http") {
    http_ = std::make_unique<LoopbackTcpPeer>(httpAnswer("已收到"));
    toolSettings.httpUrl = fmt::format("http://127.0.0.1:{}/vac?aa=1", http_->port());
  } else if (kind == "text") {
    text_ = std::make_unique<LoopbackTcpPeer>(textRoadAnswer());
    deployment.textPort = text_->port();
  } else if (kind == "udp") {
    // Both probes aim here; it answers the first datagram that comes, once, on the tools' listening port.
    auto socket = std::make_shared<engine::UdpSocket>();
    socket->bind("127.0.0.1", 0);
    toolSettings.udpPeer = toolSettings.probePeer = toolSettings.udpListen = "127.0.0.1";
    toolSettings.udpPeerPort = toolSettings.probePort = socket->localPort();
    toolSettings.udpListenPort = freeUdpPort();
    // The thread shares ownership of the socket, which outlives this call, and keeps its own copy
    // of the answer port, so later changes to the settings do not reach it.
    udp_ =
        engine::ToolThread([this, socket, answerPort = toolSettings.udpListenPort](const std::atomic<bool>& stopping) {
          bool answered = false;
          while (!stopping) {
            try {
              // The short wait brings the loop back to look at stopping. An exception, here or in
              // sending, only starts the next round.
              const auto datagram = socket->receive(std::chrono::milliseconds(50));
              const std::lock_guard guard(lock_);
              // Noted before the answer goes out, so that a tool's tour that has seen the answer
              // also finds the datagram.
              heardUdp_.push_back(textOf(datagram.bytes));
              if (!std::exchange(answered, true))
                socket->sendTo(engine::Bytes{0x7D, 0x59}, "127.0.0.1", answerPort);  // "好"
            } catch (const std::exception&) {
            }
          }
        });
  } else {
    engine::fail("a peer is tcp, http, text or udp");
  }
}

// What the TCP peers received goes with them, while heardUdp_ stays and can still be searched.
void ToolPeers::stop() {
  tcp_.reset();
  http_.reset();
  text_.reset();
  udp_.stop();
}

std::size_t ToolPeers::heardSoFar() const {
  std::size_t total = 0;
  for (const auto* peer : {tcp_.get(), http_.get(), text_.get()}) {
    // The extra one makes an empty connection count too: connections of 5 and 0 bytes and two
    // datagrams give 6 + 1 + 2 = 9.
    for (const auto& received : peer ? peer->received() : std::vector<engine::Bytes>{}) total += 1 + received.size();
  }
  const std::lock_guard guard(lock_);
  return total + heardUdp_.size();
}

bool ToolPeers::heard(const std::string& text) const {
  for (const auto* peer : {tcp_.get(), http_.get()}) {
    if (!peer) continue;
    for (const auto& received : peer->received()) {
      if (textOf(received).find(text) != std::string::npos) return true;
    }
  }
  // The text road's lines are packed behind their length.
  for (const auto& received : text_ ? text_->received() : std::vector<engine::Bytes>{}) {
    if (received.size() <= 4) continue;
    // A line that is not complete yet unpacks to nothing and is passed over. The limit is 65536
    // unpacked bytes.
    const auto line = engine::gunzip(engine::ByteView(received).subspan(4), 1 << 16);
    if (line && textOf(*line).find(text) != std::string::npos) return true;
  }
  const std::lock_guard guard(lock_);
  return std::ranges::any_of(heardUdp_, [&](const std::string& line) { return line == text; });
}
