/*
 * Turns a frame's bytes into typed fields and typed fields back into bytes. Neither side stores
 * field names or types, so the order of calls is the layout and must match the client's. Reads
 * advance one position through take, and integers are written through Reply::number.
 */
#include "standin/server/wire.h"

#include <bit>

#include <fmt/format.h>

namespace standin {

std::string_view Request::take(std::size_t count) {
  // Compares with what is left, because position_ + count could wrap for a huge count. A failed
  // read leaves the position where it was.
  if (position_ > frame_.size() || count > frame_.size() - position_) {
    throw std::out_of_range(fmt::format("the frame of {} bytes ends too early", frame_.size()));
  }
  const auto field = std::string_view(frame_).substr(position_, count);
  position_ += count;
  return field;
}

// The lowest byte comes first: 34 12 in hex gives 0x1234.
std::uint64_t Request::number(std::size_t width) {
  std::uint64_t value = 0;
  int shift = 0;
  for (const unsigned char byte : take(width)) {
    value |= std::uint64_t{byte} << shift;
    shift += 8;
  }
  return value;
}

int Request::u8() { return static_cast<int>(number(1)); }
// The narrowing cast restores the sign, so FF FF reads as -1 and not 65535.
int Request::i16() { return static_cast<std::int16_t>(number(2)); }
int Request::i32() { return static_cast<std::int32_t>(number(4)); }
std::int64_t Request::i64() { return static_cast<std::int64_t>(number(8)); }
std::string Request::text8() { return std::string(take(number(1))); }
std::string Request::text32() { return std::string(take(number(4))); }

int Request::index(int size) {
  const int value = u8();
  require(value < size);
  return value;
}

Reply& Reply::number(std::int64_t value, int width) {
  if (width < 8) {
    const auto span = std::int64_t{1} << (8 * width);
    // Accepts the signed and the unsigned range together: one byte takes -128 to 255. Width 8
    // skips the test, since a shift by 64 is undefined.
    if (value < -span / 2 || value >= span) {
      throw std::range_error(fmt::format("{} does not fit the {} bytes at offset {}", value, width, data_.size()));
    }
  }
  for (int i = 0; i < width; ++i) data_.push_back(static_cast<char>(value >> (8 * i)));
  return *this;
}

Reply& Reply::f32(float value) { return i32(std::bit_cast<std::int32_t>(value)); }

Reply& Reply::text8(std::string_view text) { return u8(std::ssize(text)).bytes(text); }

Reply& Reply::bytes(std::string_view raw) {
  data_ += raw;
  return *this;
}

Reply& Reply::stacks(const Rewards& held) {
  for (const auto& stack : held) i16(stack.id).i32(stack.count);
  return *this;
}

Reply& Reply::reward(const Reward& reward) {
  return u8(static_cast<int>(reward.kind)).i16(reward.id).i32(reward.count);
}

Reply& Reply::rewards(const Rewards& list) {
  // More than 255 entries throw here, before any record is written.
  u8(std::ssize(list));
  for (const auto& entry : list) reward(entry);
  return *this;
}

}  // namespace standin
