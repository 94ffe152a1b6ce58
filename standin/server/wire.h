// The two halves of an exchange as a handler sees them: the request it reads and the reply it writes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "standin/server/reward.h"

namespace standin {

using Bytes = std::string;
using Id = std::int64_t;

// Thrown to turn a request down: the client gets the status alone, and nothing is saved.
struct Refusal : std::runtime_error {
  explicit Refusal(int code = 0) : std::runtime_error("refused"), status(code) {}
  int status;
};

inline void require(bool condition, int status = 0) {
  if (!condition) throw Refusal(status);
}

// Reads a frame's little-endian fields in order. Reading past the end throws.
class Request {
 public:
  explicit Request(Bytes frame, std::size_t position = 0) : frame_(std::move(frame)), position_(position) {}

  int u8();
  int i16();
  int i32();
  std::int64_t i64();
  std::string text8();   // behind a one-byte length
  std::string text32();  // behind a four-byte length
  int index(int size);   // one byte, refused unless it is below `size`

  std::size_t size() const { return frame_.size(); }  // of the whole frame

 private:
  std::string_view take(std::size_t count);
  std::uint64_t number(std::size_t width);

  Bytes frame_;
  std::size_t position_;
};

// Writes a reply's little-endian fields in order. A value too wide for its field throws.
class Reply {
 public:
  static Reply ok() { return Reply().u8(1); }

  Reply& u8(std::int64_t value) { return number(value, 1); }
  Reply& i16(std::int64_t value) { return number(value, 2); }
  Reply& i32(std::int64_t value) { return number(value, 4); }
  Reply& i64(std::int64_t value) { return number(value, 8); }
  Reply& f32(float value);
  Reply& text8(std::string_view text);  // behind a one-byte length
  Reply& bytes(std::string_view raw);

  Reply& u8s(const auto& values) { return numbers(values, 1); }
  Reply& i16s(const auto& values) { return numbers(values, 2); }
  Reply& i32s(const auto& values) { return numbers(values, 4); }
  Reply& i64s(const auto& values) { return numbers(values, 8); }

  Reply& f32s(const auto& values) {
    for (const float value : values) f32(value);
    return *this;
  }

  // A 16-bit id and a 32-bit count for each.
  Reply& stacks(const Rewards& held);

  // The shared seven-byte record, and a list of them behind a one-byte count.
  Reply& reward(const Reward& reward);
  Reply& rewards(const Rewards& list);

  const Bytes& data() const { return data_; }

 private:
  Reply& number(std::int64_t value, int width);
  Reply& numbers(const auto& values, int width) {
    for (const auto value : values) number(value, width);
    return *this;
  }

  Bytes data_;
};

// One page of a paged read: status, a 16-bit count, the rows, and the next page's cursor (0 after the last).
// Pages are small, so that the client's paging is always exercised.
template <class Rows, class WriteRow>
Reply page(const Rows& rows, int cursor, WriteRow writeRow, int pageSize = 10) {
  const int total = static_cast<int>(rows.size());
  require(cursor >= 0 && cursor <= total);
  const int end = std::min(cursor + pageSize, total);
  auto out = Reply::ok().i16(end - cursor);
  for (int i = cursor; i < end; ++i) writeRow(out, *std::next(rows.begin(), i));
  return out.i32(end < total ? end : 0);
}

}  // namespace standin
