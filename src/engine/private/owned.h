// A C library's object, released by that library's function.
#pragma once

#include <memory>

namespace engine {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace engine
