// Behaviour that lives on a node: a screen, a list, a widget. A template names it: `components: ["图标"]`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/controls.h"
#include "engine/routine.h"

namespace engine {

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  virtual ~Component() = default;

  // Known from `created` on, not yet in the constructor.
  Node node() const { return node_; }
  bool isEnabled() const { return enabled_; }

  // Routines stop when the component is disabled, and do not start while it is.
  Job start(Routine routine);
  void stopRoutines();

  // These go on while the component is disabled, until it is destroyed.
  Job after(Seconds delay, std::function<void()> callback);
  Job every(Seconds first, Seconds period, std::function<void()> callback);
  void cancelCalls();

 protected:
  // A template's components are all created, innermost first, before any is enabled, outermost first.
  virtual void created() {}
  virtual void enabled() {}
  virtual void started() {}  // Before its first frame.
  virtual void fixedStep() {}
  virtual void frame() {}
  virtual void disabled() {}
  virtual void destroyed() {}

  // These reach only enabled components.
  virtual void keyPressed(std::string_view /*key*/) {}  // "T", "Esc", "Return"; "Num+1" on the keypad
  virtual void paused(bool /*paused*/) {}
  virtual void quitting() {}

  // Offers an operation to the template: a control with `call: name` runs the nearest one above it.
  void operation(std::string name, std::function<void(int argument)> run);
  void operation(std::string name, std::function<void()> run);

 private:
  friend class Lifecycle;
  friend class Node;

  Node node_;
  bool created_ = false, enabled_ = false, started_ = false;
  std::vector<Job> routines_, calls_;
  std::map<std::string, std::function<void(int)>, std::less<>> operations_;
};

using ComponentFactory = std::function<std::shared_ptr<Component>()>;

// Lets templates name the component.
void registerComponent(std::string name, ComponentFactory make);

}  // namespace engine
