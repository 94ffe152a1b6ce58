// Calls the components' steps, each inside its own net.
#pragma once

#include "engine/component.h"

namespace engine {

class Lifecycle {
 public:
  // Makes the components that a fresh tree names (and `own`, on its root), then creates them all.
  static void create(NodeItem& root, std::shared_ptr<Component> own);
  static void attach(NodeItem& item, std::shared_ptr<Component> component);
  // Disables and destroys it, and takes it off its node.
  static void detach(NodeItem& item, const Component& component);

  // Enables and disables the components at and below the item, to match what is shown.
  static void update(NodeItem& root);
  static void destroy(NodeItem& root);

  static void start();
  static void fixedStep();
  static void frame();
  static void keyPressed(const std::string& key);
  static void paused(bool paused);
  static void quitting();

 private:
  static void add(NodeItem& item, std::shared_ptr<Component> component);
  static void update(const std::shared_ptr<Component>& component);
  static void forEachEnabled(std::string_view step, const std::function<void(Component&)>& run);
};

}  // namespace engine
