// Test peers on loopback and a free port: a TCP peer that answers each connection from what it received, and the
// same speaking HTTP. Each serves on a thread of its own until it is dropped.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/codecs.h"

class LoopbackTcpPeer {
 public:
  // Given all that one connection has sent so far: the answer, or nothing to wait for more.
  using Answer = std::function<std::optional<engine::Bytes>(const engine::Bytes& received)>;

  explicit LoopbackTcpPeer(Answer answer);
  ~LoopbackTcpPeer();

  int port() const { return port_; }
  std::vector<engine::Bytes> received() const;  // One for each connection.

 private:
  void serve();

  Answer answer_;
  int listener_ = -1, port_ = 0;
  std::atomic<bool> stopping_ = false;
  mutable std::mutex lock_;
  std::vector<engine::Bytes> received_;
  std::thread thread_;
};

// Answers every POST with this body, once the request's body has come whole.
LoopbackTcpPeer::Answer httpAnswer(std::string body);

// Deciphers the test line that it is sent and answers "收到:" and the plain text.
LoopbackTcpPeer::Answer decipheringAnswer();

// A text-road peer: each line behind its length, in gzip; it answers "0".
LoopbackTcpPeer::Answer textRoadAnswer();
