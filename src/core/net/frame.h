// A request as it goes on the wire: command, account number, sub-command, then little-endian arguments.
//
//   Frame(255, 77).i16(鱼饵ID).u8(0)
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/codecs.h"

class Frame {
 public:
  // For the current account. Nothing is added behind the scenes: a trailing zero is written as .u8(0).
  explicit Frame(int command);
  Frame(int command, int subCommand);

  static Frame forAccount(int command, std::int64_t account);
  static Frame withoutAccount(int command);

  // Each writes the low bytes of its value.
  Frame& u8(std::int64_t value) { return integer(value, 1); }
  Frame& i16(std::int64_t value) { return integer(value, 2); }
  Frame& i32(std::int64_t value) { return integer(value, 4); }
  Frame& i64(std::int64_t value) { return integer(value, 8); }
  Frame& f32(float value);

  // UTF-8, alone or behind its length. A text too long for a one-byte length throws.
  Frame& text(std::string_view text);
  Frame& text8(std::string_view text);
  Frame& text32(std::string_view text) { return i32(text.size()).text(text); }

  // As text32, but left out of redacted().
  Frame& password(std::string_view text);

  // Zeros up to that length. The server tells some requests apart by their length alone.
  Frame& padTo(std::size_t length);

  const engine::Bytes& bytes() const { return bytes_; }

  // What may be written to a trace: the password's bytes are zeros.
  engine::Bytes redacted() const;

 private:
  Frame() = default;
  Frame& integer(std::int64_t value, int width);

  engine::Bytes bytes_;
  std::size_t passwordStart_ = 0, passwordLength_ = 0;
};
