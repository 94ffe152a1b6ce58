// Arithmetic, parsing and access that throw where plain C++ would be undefined.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <fmt/core.h>

namespace engine {

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Cut toward zero. Values beyond the range give its nearest end, and "not a number" gives 0.
int toInt(double value);
std::int64_t toLong(double value);

// The whole text, spaces around it aside, must be a decimal integer in range.
std::optional<int> tryParseInt(std::string_view text);
std::optional<std::int64_t> tryParseLong(std::string_view text);
int parseInt(std::string_view text);
std::int64_t parseLong(std::string_view text);

template <std::integral A, std::integral B>
std::common_type_t<A, B> divide(A dividend, B divisor) {
  if (divisor == 0) fail("division by zero");
  if (std::is_signed_v<B> && divisor == B(-1)) return -dividend;  // The smallest integer over -1 traps.
  return dividend / divisor;
}

template <std::integral A, std::integral B>
std::common_type_t<A, B> modulo(A dividend, B divisor) {
  return dividend - divide(dividend, divisor) * divisor;
}

// A container's size as game code counts.
template <class Container>
int count(const Container& container) {
  return static_cast<int>(std::size(container));
}

// The single instance of a class, absent until it is created: `static inline engine::Instance<商店C> instance;`.
template <class T>
class Instance {
 public:
  void operator=(T* instance) { instance_ = instance; }
  explicit operator bool() const { return instance_ != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!instance_) fail("there is no instance of {}", typeid(T).name());
    return *instance_;
  }

 private:
  T* instance_ = nullptr;
};

}  // namespace engine
