/*
 * Converts doubles and text to integers without undefined behaviour. One template clamps doubles,
 * another parses text and gives an empty optional on failure, which the throwing functions turn
 * into an exception.
 */
#include "engine/checked.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class T>
T saturate(double value) {
  using Limits = std::numeric_limits<T>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  // As a double, the largest 64-bit integer rounds up to 2^63, which no longer fits. Comparing
  // with >= catches that value before the cast.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<T>(value);
}

template <class T>
std::optional<T> tryParse(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The number must use up the text: "12a" stops at the a and is refused, as is an empty text.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return value;
}

template <class T>
T parse(std::string_view text) {
  if (const auto value = tryParse<T>(text)) return *value;
  fail("\"{}\" is not an integer", text);
}

}  // namespace

int toInt(double value) { return saturate<int>(value); }
std::int64_t toLong(double value) { return saturate<std::int64_t>(value); }
std::optional<int> tryParseInt(std::string_view text) { return tryParse<int>(text); }
std::optional<std::int64_t> tryParseLong(std::string_view text) { return tryParse<std::int64_t>(text); }
int parseInt(std::string_view text) { return parse<int>(text); }
std::int64_t parseLong(std::string_view text) { return parse<std::int64_t>(text); }

}  // namespace engine
