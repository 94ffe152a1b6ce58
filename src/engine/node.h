// A handle to a named object of the scene. Copy it freely; using an empty one, or one whose node is gone, throws.
//
// A node's children are its nearest named descendants: whatever a template leaves unnamed is decoration and layout.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/checked.h"
#include "engine/color.h"
#include "engine/tween.h"
#include "engine/vec2.h"

namespace engine {

class Button;
class Component;
class Image;
class Input;
class NodeItem;
class DropDown;
class ScrollView;
class Slider;
class Text;
struct TouchEvent;

enum class Touch { Down, Up, Exit, Click, DragStart, Drag, DragEnd, Drop };

class Node {
 public:
  Node() = default;
  explicit Node(NodeItem* item);

  // Whether there is a live node behind the handle.
  explicit operator bool() const { return link_ && *link_; }
  bool operator==(const Node&) const = default;

  std::string name() const;
  void setName(std::string_view name) const;
  std::string tag() const;
  std::string path() const;  // For messages: the names from the root down.

  // Showing and hiding enable and disable the components at and below the node before they return.
  bool shown() const;    // Its own flag.
  bool active() const;   // Shown, and so are all its ancestors.
  bool covered() const;  // Not active, or lying under a page or a dialog's card.
  void show(bool shown = true) const;
  void hide() const { show(false); }

  // The tree.
  Node parent() const;
  std::vector<Node> children() const;
  std::vector<Node> descendants() const;  // Depth first.
  int childCount() const;
  Node child(int index) const;
  Node child(std::string_view path) const;       // "a/b"
  Node findChild(std::string_view path) const;   // Empty when there is none.
  Node descendant(std::string_view name) const;  // The first of that name at any depth.
  int siblingIndex() const;
  void setSiblingIndex(int index) const;
  void raise() const;  // Makes it the last child, drawn in front.

  // A template may defer a node that a player may never open: `Later { Dialog { name: "详情"; shown: false } }`.
  // The calls above build it as they look below a node above it; these leave it waiting.
  std::vector<Node> childrenBuiltSoFar() const;
  bool partsWaiting() const;  // among its nearest nodes
  void buildWaitingParts() const;
  bool buildAWaitingPart() const;  // the first, if any waits
  // Called for each such part, once it is built and before its components are enabled.
  void whenPartsBuilt(const std::function<void(const Node& part)>& then) const;

  enum class Keep { LocalPosition, PlaceOnScreen };
  void setParent(const Node& parent, Keep keep = Keep::LocalPosition) const;

  // A fresh copy of a node that its template wraps in a Prototype, with this node's name and shown flag. It
  // becomes the last child of the parent given, or of this node's own.
  Node clone(const Node& parent = {}) const;

  void destroy() const;
  void destroyChildren(int keepFirst = 0) const;

  // The node's centre, from its parent's centre or from the canvas's. Setting it works whatever lays the node out.
  Vec2 position() const;
  void setPosition(Vec2 position) const;
  Vec2 worldPosition() const;
  void setWorldPosition(Vec2 position) const;
  Vec2 toLocal(Vec2 world) const;  // From this node's centre.
  Vec2 toWorld(Vec2 local) const;

  Vec2 size() const;
  void setSize(Vec2 size) const;
  Vec2 scale() const;  // Negative mirrors.
  void setScale(Vec2 scale) const;
  void setScale(float scale) const { setScale({scale, scale}); }
  float rotation() const;  // Degrees, counter-clockwise.
  void setRotation(float degrees) const;
  float turn() const;  // Degrees about the vertical axis.
  void setTurn(float degrees) const;
  float opacity() const;  // Of the node and all below it.
  void setOpacity(float opacity) const;

  Tween moveTo(Vec2 target, Seconds duration) const;
  Tween moveXTo(float x, Seconds duration) const;
  Tween moveYTo(float y, Seconds duration) const;
  Tween moveToWorld(Vec2 target, Seconds duration) const;
  Tween scaleTo(Vec2 target, Seconds duration) const;
  Tween scaleTo(float target, Seconds duration) const { return scaleTo({target, target}, duration); }
  Tween rotateTo(float degrees, Seconds duration) const;
  Tween turnTo(float degrees, Seconds duration) const;
  Tween fadeTo(float opacity, Seconds duration) const;
  Tween punchScale(float strength, Seconds duration, int vibrato = 10) const;
  Tween punchPosition(Vec2 strength, Seconds duration, int vibrato = 10) const;
  Tween shakeScale(float strength, Seconds duration, int vibrato = 10) const;
  Tween shakePosition(Vec2 strength, Seconds duration, int vibrato = 10) const;
  void killTweens() const;

  // The node as a control (engine/controls.h). Each throws if it is not one; `is<Text>()` tells.
  template <class Control>
  bool is() const {
    return Control::fits(*this);
  }
  Button button() const;
  Text text() const;
  Image image() const;
  Slider slider() const;
  Input input() const;
  ScrollView scrollView() const;
  DropDown dropDown() const;

  // The same of a descendant: `row.text("名字").set(…)`.
  Button button(std::string_view name) const;
  Text text(std::string_view name) const;
  Image image(std::string_view name) const;

  // Listening makes the node take touches. The drag events need `draggable: true` in the template.
  void on(Touch touch, std::function<void(const TouchEvent&)> listener) const;
  void removeListeners(Touch touch) const;
  bool deliver(Touch touch, const TouchEvent& event) const;  // False if nothing here handles it.

  // Components.
  std::vector<std::shared_ptr<Component>> components() const;
  void attach(std::shared_ptr<Component> component) const;
  void detach(const Component& component) const;                  // Disabled and destroyed first.
  bool call(std::string_view operation, int argument = 0) const;  // False if no component here has it.

  template <class T>
  T* find() const {
    for (const auto& component : components()) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& get() const {
    if (auto* found = find<T>()) return *found;
    fail("{} carries no {}", path(), typeid(T).name());
  }

  // A property that the template declares on this node, or the fallback if it does not. T is bool, int, float,
  // std::string, Color or Node, or a std::vector of strings or nodes.
  template <class T>
  T setting(std::string_view name, T fallback = {}) const;

  // Sets a property on which the template hangs a look, such as a tab's `selected`. T is bool, int, float,
  // std::string or Color.
  template <class T>
  void setLook(std::string_view name, const T& value) const;

  // Starts the template's animation of that name: `onTriggered: name => …`.
  void trigger(std::string_view name) const;

  // Has its pictures and those below it, but for the nodes below it that are hidden, drawn on this thread in the time
  // that frames leave over, as they now stand and at the sizes that they now have, however faint or hidden it is now:
  // for what is about to be shown.
  void drawPicturesInSpareTime() const;

  NodeItem& item() const;  // For the engine.

 private:
  std::shared_ptr<NodeItem*> link_;
};

struct TouchEvent {
  Vec2 position;  // On the canvas.
  Node source;    // Where the finger went down: for a Drop, the dragged node.
};

}  // namespace engine
