/*
 * Builds a request by appending to one byte buffer, with numbers going through integer(). The
 * public constructors put the command and account number first, so later calls must follow the
 * order of the wire.
 */
#include "core/net/frame.h"

#include <bit>

#include "core/account.h"
#include "engine/checked.h"

Frame::Frame(int command) : Frame(forAccount(command, engine::parseLong(当前角色().发送账号()))) {}

Frame::Frame(int command, int subCommand) : Frame(command) { u8(subCommand); }

Frame Frame::forAccount(int command, std::int64_t account) { return withoutAccount(command).i64(account); }

Frame Frame::withoutAccount(int command) { return Frame().u8(command); }

Frame& Frame::integer(std::int64_t value, int width) {
  // The low byte goes first and bits above the width are dropped: 300 in two bytes is 44, 1.
  for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  return *this;
}

Frame& Frame::f32(float value) { return i32(std::bit_cast<std::int32_t>(value)); }

Frame& Frame::text(std::string_view text) {
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return *this;
}

Frame& Frame::text8(std::string_view text) {
  if (text.size() > 255) engine::fail("a text of {} bytes does not fit a one-byte length", text.size());
  return u8(text.size()).text(text);
}

Frame& Frame::password(std::string_view text) {
  text32(text);
  passwordLength_ = text.size();
  // Taken after the append, so the range starts behind the length field, which redacted() leaves
  // readable.
  passwordStart_ = bytes_.size() - passwordLength_;
  return *this;
}

Frame& Frame::padTo(std::size_t length) {
  // A frame already that long is left as it is, never cut.
  if (bytes_.size() < length) bytes_.resize(length);
  return *this;
}

engine::Bytes Frame::redacted() const {
  auto copy = bytes_;
  std::fill_n(copy.begin() + passwordStart_, passwordLength_, 0);
  return copy;
}
