// One request and its reply over a TCP connection of their own.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/codecs.h"

namespace engine {

struct Exchange {
  std::string host;
  int port = 0;
  Bytes request;
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds replyTimeout{5000};  // For the whole reply, however slowly it trickles in.
  std::size_t longestReply = 1 << 20;
  std::function<bool(ByteView received)> isComplete;
};

// Blocks until the reply is complete, without spinning an event loop. Throws for every other ending.
Bytes exchange(const Exchange& exchange);

}  // namespace engine
