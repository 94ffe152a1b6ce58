// A point, an offset, a size or a scale in canvas units. The canvas is 1080 × 1920, origin at its centre, y up.
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  bool operator==(const Vec2&) const = default;
  float length() const { return std::hypot(x, y); }
};

inline constexpr Vec2 kCanvas{1080, 1920};

}  // namespace engine
