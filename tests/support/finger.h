// Finding things on the screen as a player would, and touching them. The driver and the tests share it.
#pragma once

#include <string>
#include <vector>

#include "engine/harness.h"

class Finger {
 public:
  using Sight = engine::Harness::Sight;

  explicit Finger(engine::Harness& harness) : harness_(harness) {}

  // What can be seen of that name in the frontmost screen or dialog that has any. "a/b" narrows by ancestor, "b#2"
  // takes the third. A word that names no node may be a button's label.
  std::vector<Sight> findAll(const std::string& name) const;
  Sight find(const std::string& name) const;  // The first of them; throws if there is none.

  // All the text that can be seen, or that within a node, a line for each label.
  std::string visibleText(const engine::Node& within = {}) const;

  // Scrolls the node into view and gives its centre. Throws if anything else would take a touch there.
  engine::Vec2 aim(const std::string& name) const;

  // Each input waits out a toast before, and 0.3 s after, so that lists have painted.
  void tap(const std::string& name) const { hold(name, {}); }
  void tapAt(engine::Vec2 point) const;
  void hold(const std::string& name, engine::Seconds duration) const;
  void drag(const std::string& from, const std::string& to) const;
  void swipe(const std::string& name, engine::Vec2 by) const;
  void comeBack() const;
  void key(const std::string& name) const;
  void type(const std::string& name, const std::string& text) const;

  void waitOutToast() const;
  void settle() const { harness_.wait(0.3s); }

 private:
  void touch(engine::Vec2 from, engine::Vec2 to, engine::Seconds duration) const;

  engine::Harness& harness_;
};
