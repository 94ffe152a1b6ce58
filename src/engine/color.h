// A colour, each channel from 0 to 1.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The defaults give opaque white, so a colour made from three channels is opaque.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Maps 0 to 255 onto 0 to 1: 51 gives 0.2. Values outside that range are not clamped.
  static constexpr Color rgb(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  // "#RGB", "#RRGGBB", "#RRGGBBAA" or a name such as "red".
  static std::optional<Color> parse(std::string_view text);

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;

  // Only declared here, because Color is incomplete until its closing brace; the inline
  // definitions follow below.
  static const Color white, black, grey, red, green, blue, yellow, clear;
};

inline constexpr Color Color::white{1, 1, 1};
inline constexpr Color Color::black{0, 0, 0};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::red{1, 0, 0};
inline constexpr Color Color::green{0, 1, 0};
inline constexpr Color Color::blue{0, 0, 1};
inline constexpr Color Color::yellow{1, 0.92f, 0.016f};
inline constexpr Color Color::clear{0, 0, 0, 0};

}  // namespace engine
