// A server on a loopback socket that answers with the bytes that a test wrote by hand. The gateway is pointed at it.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/codecs.h"

class ScriptedServer {
 public:
  ScriptedServer();
  ~ScriptedServer();

  // Each queues the answer to one request. With none queued, the connection is closed.
  void reply(std::string_view hex) { reply(engine::fromHex(hex)); }
  void reply(const engine::Bytes& unpacked);
  void hangUp() {
    serve([](int) {});
  }
  void serve(std::function<void(int socket)> answer);

  // What has arrived so far: the packets whole, and the frames within them in hex.
  std::vector<engine::Bytes> packets();
  std::vector<std::string> frames();

 private:
  void run();

  int listener_;
  std::mutex mutex_;
  std::deque<std::function<void(int)>> answers_;
  std::vector<engine::Bytes> packets_;
  std::thread thread_;
};

// A loopback port that is taken but not listened on, for as long as this lives: a connection to it is refused.
class ClosedPort {
 public:
  ClosedPort();
  ~ClosedPort();
  int number() const { return number_; }

 private:
  int socket_, number_ = 0;
};

void sendAll(int socket, engine::ByteView bytes);
