/*
 * Turns names into places on the screen and places into input for the harness. findAll resolves a
 * name against the sights of the moment, and find and aim build on it. The named inputs wait out a
 * toast, look up their point and pass it to touch, which steps frames between press and release
 * and then settles. The wait has to come before the lookup, since stepping frames can change what
 * is seen.
 */
#include "support/finger.h"

#include "core/ui/toast.h"
#include "engine/markup.h"

using engine::Node;
using engine::Vec2;

namespace {

// A node counts as within itself. An empty node is within nothing.
bool isWithin(Node node, const Node& ancestor) {
  while (node && node != ancestor) node = node.parent();
  return bool(node);
}

Node stageOf(Node node) {
  while (!node.setting<bool>("stage")) node = node.parent();
  return node;
}

}  // namespace

std::vector<Finger::Sight> Finger::findAll(const std::string& name) const {
  const auto all = harness_.sights();
  const auto steps = engine::split(name, "/");
  std::vector<Sight> found;
  for (const auto& step : steps) {
    const auto parts = engine::split(step, "#");
    // The matches of the step before become the ancestors for this one, and found starts empty
    // again.
    const auto ancestors = std::exchange(found, {});
    const auto collect = [&](auto matches) {
      std::ranges::copy_if(all, std::back_inserter(found), [&](const Sight& sight) {
        // The climb starts at the parent, so in "a/a" a sight cannot serve as its own ancestor.
        const auto above = [&](const Sight& ancestor) { return isWithin(sight.node.parent(), ancestor.node); };
        return matches(sight) && (&step == &steps.front() || std::ranges::any_of(ancestors, above));
      });
    };
    collect([&](const Sight& sight) { return sight.node.name() == parts.front(); });
    if (found.empty())
      collect([&](const Sight& sight) { return sight.kind == "button" && sight.text == parts.front(); });
    if (found.empty()) return {};

    // A middle step without an index keeps its matches on every stage. With "a/b", if the front
    // stage has an "a" but no "b", a "b" under an "a" further back is still found. The last match
    // is taken to be on the front stage.
    if (parts.size() > 1 || &step == &steps.back()) {
      std::erase_if(found,
                    [front = stageOf(found.back().node)](const Sight& sight) { return stageOf(sight.node) != front; });
    }
    // Counting starts at 0 and follows the stage filter: with two matches left, "b#1" gives the
    // second and "b#2" gives nothing.
    if (parts.size() > 1) {
      const int index = engine::parseInt(parts[1]);
      if (index < 0 || index >= engine::count(found)) return {};
      found = {found[index]};
    }
  }
  return found;
}

Finger::Sight Finger::find(const std::string& name) const {
  const auto found = findAll(name);
  if (found.empty()) engine::fail("there is no {} to be seen", name);
  return found.front();
}

std::string Finger::visibleText(const Node& within) const {
  std::string text;
  for (const auto& sight : harness_.sights()) {
    if (sight.kind == "button" || sight.text.empty()) continue;
    if (!within || isWithin(sight.node, within)) text += sight.text + '\n';
  }
  return text;
}

Vec2 Finger::aim(const std::string& name) const {
  // A panel may bear the name of the button that opens it.
  auto found = findAll(name);
  std::ranges::stable_partition(found, [](const Sight& sight) { return sight.kind == "button"; });
  // When nothing matched, find is called for the error it throws.
  const auto node = found.empty() ? find(name).node : found.front().node;
  harness_.scrollIntoView(node);
  // The scroll gets a frame before the obstacle and the position are asked for.
  harness_.step();
  if (const auto obstacle = harness_.obstacle(node); !obstacle.empty())
    engine::fail("cannot touch {}: {}", name, obstacle);
  return node.worldPosition();
}

void Finger::touch(Vec2 from, Vec2 to, engine::Seconds duration) const {
  // A tap has no duration and rounds to 0 frames. Raising that to 1 puts a step between press and
  // release.
  const int frames = std::max(1L, std::lround(duration / engine::Harness::kFrame));
  harness_.press(from);
  for (int frame = 1; frame <= frames; ++frame) {
    harness_.step();
    if (from != to) harness_.move(from + (to - from) * (float(frame) / frames));
  }
  harness_.release(to);
  settle();
}

void Finger::tapAt(Vec2 point) const {
  waitOutToast();
  touch(point, point, {});
}

void Finger::hold(const std::string& name, engine::Seconds duration) const {
  waitOutToast();
  const auto point = aim(name);
  touch(point, point, duration);
}

void Finger::drag(const std::string& from, const std::string& to) const {
  waitOutToast();
  const auto start = aim(from);
  // The target is looked up after aim, which may have scrolled it elsewhere.
  touch(start, find(to).centre, 0.3s);
}

void Finger::swipe(const std::string& name, Vec2 by) const {
  waitOutToast();
  const auto start = find(name).centre;
  touch(start, start + by, 0.3s);
}

void Finger::key(const std::string& name) const {
  waitOutToast();
  harness_.key(name);
  settle();
}

void Finger::comeBack() const {
  waitOutToast();
  harness_.leaveAndComeBack();
  settle();
}

void Finger::type(const std::string& name, const std::string& text) const {
  // The tap gives the field the keyboard. Selecting all and deleting then makes the text replace
  // the old content.
  tap(name);
  if (!engine::Input::typing()) engine::fail("{} does not take the keyboard", name);
  harness_.key("Ctrl+A");
  harness_.key("Backspace");
  harness_.type(text);
  settle();
}

void Finger::waitOutToast() const {
  // After 600 frames it goes on, toast or not.
  for (int frame = 0; 弹窗C::使用中 && frame < 600; ++frame) harness_.step();
}
