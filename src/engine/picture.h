// A picture, known by its resource path. It is drawn only when an image shows it.
#pragma once

#include <string>

#include "engine/vec2.h"

namespace engine {

struct Picture {
  std::string path;  // Empty is no picture.

  explicit operator bool() const { return !path.empty(); }
  bool operator==(const Picture&) const = default;
};

// The picture at the path, or an empty one if there is none: for callers that have a fallback.
Picture findPicture(std::string path);

// Draws the picture on another core, for an image of that size in the window as it is now, while the frame goes on
// with other work: for a large picture that the first frame of a screen shows. Drawing it later takes what was drawn.
void drawAhead(const std::string& path, Vec2 size);

}  // namespace engine
