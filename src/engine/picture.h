// A picture, known by its resource path. It is drawn only when an image shows it.
#pragma once

#include <string>

namespace engine {

struct Picture {
  std::string path;  // Empty is no picture.

  explicit operator bool() const { return !path.empty(); }
  bool operator==(const Picture&) const = default;
};

// The picture at the path, or an empty one if there is none: for callers that have a fallback.
Picture findPicture(std::string path);

}  // namespace engine
