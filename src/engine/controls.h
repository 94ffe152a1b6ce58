// Nodes seen as controls. Each is a handle like Node, and has all that Node has.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/picture.h"

namespace engine {

class Button : public Node {
 public:
  static bool fits(const Node& node);

  // A disabled button is greyed, and still stops the touch.
  bool enabled() const;
  void setEnabled(bool enabled) const;

  // The call that the template binds is no listener: it stays when they are removed.
  void onClick(std::function<void()> listener) const;
  void setOnClick(std::function<void()> listener) const;  // In place of the earlier ones.

  // The word on a button of the kit, in place of what its template or game code said before.
  void setLabel(std::string_view label) const;

  // The button whose click is being handled, or was handled last.
  static Button lastPressed();
};

class Text : public Node {
 public:
  static bool fits(const Node& node);

  std::string get() const;  // Exactly what was set.
  void set(std::string_view markup) const;
  void set(std::integral auto number) const { set(std::to_string(number)); }

  template <class First, class... Rest>
  void set(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
    set(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
  }

  // Has what it would show if it said that drawn in the time that frames leave over, so that saying it soon costs its
  // frame no time.
  void drawAhead(std::string_view markup) const;
  // Forgets what texts were drawn ahead to say and have not said, and the pictures drawn ahead in spare time and not
  // shown: what they were drawn for is over.
  static void forgetDrawnAhead();

  Color color() const;
  void setColor(Color color) const;

  // Whether the template made it the kind that is filled with a gradient.
  bool hasGradient() const;
  void setGradient(Color top, Color bottom) const;

  // Reveals the text a character at a time, its markup intact throughout.
  Tween typewrite(std::string markup, Seconds duration) const;
};

class Image : public Node {
 public:
  static bool fits(const Node& node);

  Picture picture() const;
  void set(const Picture& picture) const;  // A path that gives no picture is reported as a fault.
  void setOutlined(bool outlined) const;

  Color tint() const;
  void setTint(Color tint) const;
  Tween tintTo(Color target, Seconds duration) const;

  float fill() const;
  void setFill(float fraction) const;  // Kept within 0 and 1.
  Tween fillTo(float fraction, Seconds duration) const;
};

class Slider : public Node {
 public:
  static bool fits(const Node& node);

  float value() const;
  void set(float value) const;  // Kept within the range. Listeners hear only of the player's changes.
  float maximum() const;
  void onChange(std::function<void()> listener) const;
  Tween slideTo(float value, Seconds duration) const;
};

class Input : public Node {
 public:
  static bool fits(const Node& node);

  std::string get() const;
  void set(std::string_view text) const;  // Filtered and cut like typed text. Listeners hear only of typing.
  void onChange(std::function<void()> listener) const;

  // Whether any input field has the keyboard.
  static bool typing();
};

// A choice of one among a few options, which the template or the screen gives.
class DropDown : public Node {
 public:
  static bool fits(const Node& node);

  int selected() const;  // From 0.
  void setSelected(int index) const;
  std::vector<std::string> options() const;
  void setOptions(const std::vector<std::string>& options) const;
  void onChange(std::function<void()> listener) const;  // The player's picks only.
};

class ScrollView : public Node {
 public:
  static bool fits(const Node& node);

  bool horizontal() const;

  // Along the axis, from the top or the left: in canvas units, and as a fraction of the way to the end.
  float offset() const;
  void setOffset(float offset) const;
  float fraction() const;
  void setFraction(float fraction) const;

  // What the view shows of its content along the axis, and the room between two things in the content.
  float viewLength() const;
  float spacing() const;
  // Room kept empty before and after the content, as if more of it stood there, beside what the template leaves.
  void setReserve(float before, float after) const;

  void onMove(std::function<void()> listener) const;  // Once in each frame in which the content moved.
};

}  // namespace engine
