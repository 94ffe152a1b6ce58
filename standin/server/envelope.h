// What wraps a frame and a reply on the wire.
#pragma once

#include <optional>

#include "standin/server/wire.h"

namespace standin {

struct Packet {
  Bytes frame;
  std::string version;
  int token = 0;
};

// A packet is Base64(frame + version), the token in digits and the token in bytes. It has no length and no
// terminator, so it is complete when it parses from its end; until then the result is empty.
std::optional<Packet> openPacket(std::string_view received);

Bytes gzip(std::string_view reply);

// On the text port a line is gzip behind its length, four bytes little-endian, both ways. Until all of it has come,
// the result is empty; a length beyond what a line may have throws.
std::optional<std::string> openTextPacket(std::string_view received);
Bytes textPacket(std::string_view line);

}  // namespace standin
