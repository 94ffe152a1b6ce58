/*
 * Decodes fields at a moving cursor. Numbers and texts all pass through take(), which checks the
 * bounds before the cursor moves.
 */
#include "core/net/reply.h"

#include <bit>
#include <utility>

#include "engine/checked.h"

float Reply::f32() { return std::bit_cast<float>(i32()); }

std::string Reply::text(int length) { return engine::utf8(take(length)); }

Reply& Reply::at(int offset) {
  // An offset equal to the size is allowed: it is the end, with nothing left to read.
  if (offset < 0 || offset > size()) engine::fail("a reply of {} bytes has no offset {}", size(), offset);
  cursor_ = offset;
  return *this;
}

engine::ByteView Reply::take(int length) {
  if (missing() || length < 0 || length > remaining()) {
    engine::fail("a reply of {} bytes has no {} bytes at offset {}", size(), length, cursor_);
  }
  cursor_ += length;
  return engine::ByteView(bytes_).subspan(cursor_ - length, length);
}

std::uint64_t Reply::integer(int width) {
  std::uint64_t value = 0;
  int shift = 0;
  // Low byte first: 44, 1 becomes 44 + 256 = 300.
  for (const std::uint64_t byte : take(width)) value |= byte << std::exchange(shift, shift + 8);
  return value;
}
