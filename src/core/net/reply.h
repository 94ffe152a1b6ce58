// A server's reply, read field by field. Reading starts behind the status byte; reading past the end throws.
//
// Function arguments are evaluated in no fixed order: read into named values, or inside braces.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/codecs.h"

class Reply {
 public:
  Reply() = default;  // No reply at all.
  explicit Reply(engine::Bytes bytes) : bytes_(std::move(bytes)) {}

  bool missing() const { return bytes_.empty(); }
  int status() const { return missing() ? -1 : bytes_.front(); }
  bool ok() const { return status() == 1; }

  int u8() { return static_cast<std::uint8_t>(integer(1)); }
  int i8() { return static_cast<std::int8_t>(integer(1)); }
  int u16() { return static_cast<std::uint16_t>(integer(2)); }
  int i16() { return static_cast<std::int16_t>(integer(2)); }
  int i32() { return static_cast<std::int32_t>(integer(4)); }
  std::int64_t u32() { return static_cast<std::uint32_t>(integer(4)); }
  std::int64_t i64() { return static_cast<std::int64_t>(integer(8)); }
  float f32();

  // UTF-8 of that many bytes, or behind its length.
  std::string text(int length);
  std::string text8() { return text(u8()); }
  std::string text16() { return text(i16()); }
  std::string text32() { return text(i32()); }

  // `count` records, each read by `read(reply)`; none for a count below 1.
  template <class Read>
  auto list(int count, Read read) {
    std::vector<std::invoke_result_t<Read, Reply&>> records;
    for (int i = 0; i < count; ++i) records.push_back(std::invoke(read, *this));
    return records;
  }

  // Moves the cursor: `reply.at(75).i64()`.
  Reply& at(int offset);
  Reply& skip(int length) { return at(cursor_ + length); }

  int cursor() const { return cursor_; }
  int size() const { return static_cast<int>(bytes_.size()); }
  int remaining() const { return missing() ? 0 : size() - cursor_; }
  const engine::Bytes& bytes() const { return bytes_; }

 private:
  engine::ByteView take(int length);
  std::uint64_t integer(int width);

  engine::Bytes bytes_;
  int cursor_ = 1;
};
