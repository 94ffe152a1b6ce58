// The test peers of the tools' tours (`peer KIND`, `heard TEXT`).
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/sockets.h"
#include "engine/threads.h"
#include "tools/loopback_peers.h"

class ToolPeers {
 public:
  ~ToolPeers();
  void start(const std::string& kind);  // tcp, http, text or udp
  void stop();
  // Whether a TCP peer received bytes holding the text, or the UDP peer a datagram of exactly it.
  bool heard(const std::string& text) const;
  // How much the peers have received so far, connections and bytes and datagrams together.
  std::size_t heardSoFar() const;

 private:
  std::unique_ptr<LoopbackTcpPeer> tcp_, http_, text_;
  engine::ToolThread udp_;
  mutable std::mutex lock_;
  std::vector<std::string> heardUdp_;
};
