// Filling a container with copies of a template, and emptying it.
#pragma once

#include "engine/node.h"

namespace GameTools {

inline engine::Node AddChild(const engine::Node& parent, const engine::Node& prototype) {
  return prototype.clone(parent);
}

}  // namespace GameTools

namespace UITool {

inline void 清空子物体(const engine::Node& tf) { tf.destroyChildren(); }

}  // namespace UITool
