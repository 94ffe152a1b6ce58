// A template's own animations keep real time. What must follow the battle's speed is drawn as a function of one
// number, which runs from here on the game's clock.
#pragma once

#include "engine/node.h"

inline engine::Tween animateLook(engine::Node node, std::string look, float from, float to, engine::Seconds duration) {
  node.setLook(look, from);
  const auto set = [node, look](double value) { node.setLook(look, static_cast<float>(value)); };
  return engine::tween(from, to, duration, set).ease(engine::Ease::Linear);
}

inline engine::Tween playThrough(const engine::Node& node, engine::Seconds duration) {
  return animateLook(node, "progress", 0, 1, duration);
}
