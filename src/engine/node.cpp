/*
 * Turns calls on a handle into work on the Qt Quick item behind it. Methods reach that item
 * through item(), which refuses a null or destroyed node and a call from a worker. Handles share
 * the item's link, and destroy() empties it, so copies kept elsewhere learn of the end. Lookups by
 * name build deferred parts when what is already built does not hold the name. Places are measured
 * from centre to centre with y upwards, while Qt measures from the top left with y downwards, so
 * conversions turn the sign of y.
 */
#include "engine/node.h"

#include <QJSValue>
#include <QQmlProperty>

#include "engine/markup.h"
#include "engine/private/control_items.h"
#include "engine/private/lifecycle.h"
#include "engine/private/stage.h"
#include "engine/scene.h"
#include "engine/worker.h"

namespace engine {
namespace {

Node lastClicked;
int clicks = 0;

std::vector<Node> handles(const std::vector<NodeItem*>& items) { return {items.begin(), items.end()}; }

// Qt keeps two parents: the visual one gives place and painting, the QObject one ownership. Both
// have to move, or deleting the old holder would delete the item too.
void moveInto(NodeItem& item, QQuickItem* holder) {
  item.leftItsTemplate();
  item.setParentItem(holder);
  item.setParent(holder);
}

// A value that does not convert gives Qt's default, such as 0 for a number, and an object that is
// no NodeItem gives a null Node. Lists are converted entry by entry.
template <class T>
T fromVariant(const QVariant& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value.toString().toStdString();
  } else if constexpr (std::is_same_v<T, Color>) {
    return fromQt(value.value<QColor>());
  } else if constexpr (std::is_same_v<T, Node>) {
    return Node(qobject_cast<NodeItem*>(value.value<QObject*>()));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return value.value<T>();
  } else {
    T list;
    for (const auto& entry : value.toList()) list.push_back(fromVariant<typename T::value_type>(entry));
    return list;
  }
}

QVariant toVariant(const std::string& text) { return QString::fromStdString(text); }
QVariant toVariant(Color color) { return toQt(color); }
QVariant toVariant(const auto& number) { return number; }

}  // namespace

Node::Node(NodeItem* item) : link_(item ? item->link : nullptr) {}

NodeItem& Node::item() const {
  if (!*this) fail("{}", link_ ? "the node has been destroyed" : "there is no such node");
  if (onWorker()) fail("nodes belong to the main thread");
  return **link_;
}

std::string Node::name() const { return item().name.toStdString(); }
void Node::setName(std::string_view name) const { item().setProperty("name", QString::fromUtf8(name)); }
std::string Node::tag() const { return item().tag.toStdString(); }

// The topmost node is left out of the path of those below it: b in a in the root gives "a/b". The
// root itself gives its own name.
std::string Node::path() const { return parent() && parent().parent() ? parent().path() + "/" + name() : name(); }

bool Node::shown() const { return item().shown(); }

bool Node::active() const {
  for (auto* node = &item(); node; node = node->parentNode()) {
    if (!node->shown()) return false;
  }
  return true;
}

bool Node::covered() const { return !active() || !inSight(item()); }

void Node::show(bool shown) const {
  auto& self = item();
  // Lifecycle hears only of real changes.
  if (self.shown() == shown) return;
  self.setShown(shown);
  Lifecycle::update(self);
}

Node Node::parent() const { return Node(item().parentNode()); }
std::vector<Node> Node::children() const { return handles(item().childNodes()); }
int Node::childCount() const { return count(item().childNodes()); }

std::vector<Node> Node::childrenBuiltSoFar() const { return handles(item().childNodes(false)); }
bool Node::partsWaiting() const { return !waitingBelow(item(), false).empty(); }
void Node::buildWaitingParts() const { buildWaiting(item(), false); }

// Builds one part at a call, so that a caller can spread the work. True says that one was built,
// not that more are waiting.
bool Node::buildAWaitingPart() const {
  const auto waiting = waitingBelow(item(), false);
  if (!waiting.empty()) waiting.front()->build();
  return !waiting.empty();
}

void Node::whenPartsBuilt(const std::function<void(const Node& part)>& then) const {
  // Only parts waiting at this moment are heard of, not those built before. Each keeps its own
  // copy of the callback, which may run long after this call, so it must not refer to the caller's
  // locals.
  for (auto* later : waitingBelow(item(), false))
    later->onBuilt.push_back([then](NodeItem& part) { then(Node(&part)); });
}

std::vector<Node> Node::descendants() const {
  // Has to come before the walk, which would otherwise miss what the waiting parts hold.
  buildWaiting(item(), true);
  std::vector<Node> found;
  item().visit([&](NodeItem& below) {
    if (below.isNode() && &below != &item()) found.emplace_back(&below);
  });
  return found;
}

Node Node::child(int index) const {
  const auto all = item().childNodes();
  if (index < 0 || index >= count(all)) fail("{} has no child {}", path(), index);
  return Node(all[index]);
}

Node Node::findChild(std::string_view path) const {
  auto* found = &item();
  // Each step searches among the children of the node found by the step before. An empty path is
  // one empty step, and so looks for a child without a name.
  for (const auto& step : split(path, "/")) {
    const auto name = QString::fromStdString(step);
    const auto among = [&] {
      const auto all = found->childNodes(false);
      const auto next = std::ranges::find(all, name, &NodeItem::name);
      return next == all.end() ? nullptr : *next;
    };
    auto* next = among();
    // A deferred part is built only when what is asked for is not found without it, and one that says that it holds
    // another name is not built for it.
    const auto mayHoldIt = [&] {
      auto waiting = waitingBelow(*found, false);
      const auto part = std::ranges::find_if(waiting, [&](const LaterItem* later) { return later->mayHold(name); });
      return part == waiting.end() ? nullptr : *part;
    };
    // Builds one part at a time and looks again after each, so that the rest stay unbuilt once the
    // name is found. The loop relies on a built part no longer counting as waiting.
    for (auto* part = mayHoldIt(); !next && part; part = mayHoldIt()) {
      part->build();
      next = among();
    }
    if (!next) return {};
    found = next;
  }
  return Node(found);
}

Node Node::child(std::string_view path) const {
  if (const auto found = findChild(path)) return found;
  fail("{} has no child {}", this->path(), path);
}

Node Node::descendant(std::string_view name) const {
  const auto wanted = QString::fromUtf8(name);
  const auto search = [&]() -> NodeItem* {
    NodeItem* found = nullptr;
    item().visit([&](NodeItem& below) {
      // The walk goes on after a find, so the first match has to be kept from being overwritten by
      // later ones.
      if (!found && &below != &item() && below.name == wanted) found = &below;
    });
    return found;
  };
  auto* found = search();
  // Everything below is built only after a miss, and the second search then covers it all.
  if (!found && !waitingBelow(item(), true).empty()) {
    buildWaiting(item(), true);
    found = search();
  }
  if (!found) fail("there is no {} below {}", name, path());
  return Node(found);
}

int Node::siblingIndex() const {
  const auto siblings = parent().children();
  return std::ranges::find(siblings, *this) - siblings.begin();
}

void Node::setSiblingIndex(int index) const {
  auto others = parent().item().childNodes();
  // The index counts among the others, so the node itself is taken out first. Moving a to 1 in a,
  // b, c leaves b and c, and a goes before c: b, a, c. An index past the end means last, a
  // negative one first.
  std::erase(others, &item());
  if (others.empty() || index == siblingIndex()) return;
  const bool last = index >= count(others);
  auto* neighbour = last ? others.back() : others[std::max(index, 0)];
  // Qt stacks only items that share a parent item, and that may be a holder inside the parent
  // node, so the neighbour's is used.
  moveInto(item(), neighbour->parentItem());
  last ? item().stackAfter(neighbour) : item().stackBefore(neighbour);
  MotionItem::sceneChanged();
}

void Node::raise() const { setSiblingIndex(parent().childCount() - 1); }

void Node::setParent(const Node& parent, Keep keep) const {
  // Moving a node below itself would close the tree into a ring.
  if (parent == *this || item().isAncestorOf(&parent.item())) fail("{} cannot go under itself", path());
  // Both places are read before the move, because afterwards they would be measured from the new
  // parent.
  const Vec2 local = position(), world = worldPosition();
  moveInto(item(), parent.item().childHolder());
  if (keep == Keep::PlaceOnScreen) setWorldPosition(world);
  else if (!parent.item().holder) setPosition(local);
  else item().pose().set(&Pose::offset, {});  // A positioner gives it its place.
  MotionItem::sceneChanged();
  Lifecycle::update(item());
}

Node Node::clone(const Node& parent) const {
  auto& source = item();
  if (!source.origin) fail("{} cannot be cloned: its template must wrap it in a Prototype", path());
  // Without a parent given, the copy goes beside its source. It is built afresh from the template,
  // so only the name and whether it is shown are carried over below.
  auto& copy = build(*source.origin, parent ? *parent.item().childHolder() : *source.parentItem());
  // Set before bringToLife(), so that whatever starts there finds them in place.
  copy.setProperty("name", source.name);
  copy.setShown(source.shown());
  bringToLife(copy, nullptr);
  Lifecycle::update(copy);
  return Node(&copy);
}

// The items stay until the frame ends, because one of their components may be the caller.
void Node::destroy() const {
  auto& self = item();
  Lifecycle::destroy(self);
  // Lifecycle may have run code that destroyed the node already, and then nothing is left to do.
  if (!self.alive()) return;
  // The item outlives this call, so it is hidden at once.
  self.setShown(false);
  // killTweens() works through a handle and so needs the link, which is why emptying it is left to
  // the second callback.
  self.visit([](NodeItem& below) { Node(&below).killTweens(); }, [](NodeItem& below) { *below.link = nullptr; });
  Stage::current().bury(self);
}

void Node::destroyChildren(int keepFirst) const {
  const auto all = children();
  for (const auto& child : all | std::views::drop(keepFirst)) {
    // The end of one child may have destroyed another that is still on the list.
    if (child) child.destroy();
  }
}

Vec2 Node::position() const {
  // Layouts may still be pending, and without settling them the place read would be the old one.
  layOut(item());
  const auto& above = parent().item();
  // In a parent of 200 by 100 the centre is at (100, 50). An item centred at (150, 20) is off by
  // (50, -30), which gives the position (50, 30).
  const auto offset = item().mapToItem(&above, centreOf(item())) - centreOf(above);
  return {float(offset.x()), float(-offset.y())};
}

void Node::setPosition(Vec2 position) const {
  auto& self = item();
  layOut(self);
  const auto& above = parent().item();
  const auto wanted = self.parentItem()->mapFromItem(&above, centreOf(above) + QPointF(position.x, -position.y));
  const auto now = self.mapToItem(self.parentItem(), centreOf(self));
  // Adds just the way from the present place to the wanted one, so that whatever else places the
  // item stays in force: with the centre at 80, wanted at 100, an offset of 5 becomes 25.
  self.pose().set(&Pose::offset, self.pose().offset + wanted - now);
}

// The local origin is the node's centre, so this is where its centre lies on the canvas.
Vec2 Node::worldPosition() const { return toWorld({}); }
void Node::setWorldPosition(Vec2 position) const { setPosition(parent().toLocal(position)); }

Vec2 Node::toLocal(Vec2 world) const {
  layOut(item());
  const auto offset = fromCanvas(item(), world) - centreOf(item());
  return {float(offset.x()), float(-offset.y())};
}

Vec2 Node::toWorld(Vec2 local) const {
  layOut(item());
  return toCanvas(item(), centreOf(item()) + QPointF(local.x, -local.y));
}

Vec2 Node::size() const {
  layOut(item().holder ? *item().holder : item());
  return {float(item().width()), float(item().height())};
}

void Node::setSize(Vec2 size) const { item().setSize({size.x, size.y}); }
Vec2 Node::scale() const { return item().pose().scale; }
void Node::setScale(Vec2 scale) const { item().pose().set(&Pose::scale, scale); }
float Node::rotation() const { return item().pose().rotation; }
void Node::setRotation(float degrees) const { item().pose().set(&Pose::rotation, degrees); }
float Node::turn() const { return item().pose().turn; }
void Node::setTurn(float degrees) const { item().pose().set(&Pose::turn, degrees); }
float Node::opacity() const { return item().opacity(); }
void Node::setOpacity(float opacity) const { item().setOpacity(opacity); }

void Node::on(Touch touch, std::function<void(const TouchEvent&)> listener) const {
  // Listeners for the same touch add up, and a multimap keeps equal keys in the order they were
  // added, which is the order they are called in.
  item().listeners.emplace(touch, std::move(listener));
  item().takeTouches();
}

void Node::removeListeners(Touch touch) const { item().listeners.erase(touch); }

bool Node::deliver(Touch touch, const TouchEvent& event) const {
  auto& self = item();
  const bool click = touch == Touch::Click;
  // Clicks on a disabled button count too, since this comes before the check.
  if (click && (self.pressable || !self.call.isEmpty() || self.listeners.contains(touch))) ++clicks;
  // True means that the touch was taken, so a disabled node uses up the click without running
  // anything.
  if (click && self.disabled) return true;

  const auto [first, last] = self.listeners.equal_range(touch);
  const std::multimap listeners(first, last);  // A listener may replace the listeners.
  const bool bound = click && !self.call.isEmpty();
  // Set before the bound call and the listeners run, so that they can ask for lastPressed().
  if (click && self.pressable) lastClicked = *this;
  if (bound) self.runOperation(self.call.toStdString(), self.argument);
  for (const auto& [_, listener] : listeners) listener(event);
  // A pressable node takes a touch even if nobody listens, except a drop, which needs a listener
  // here to count as taken.
  return bound || !listeners.empty() || (self.pressable && touch != Touch::Drop);
}

Button Button::lastPressed() { return lastClicked.button(); }
int scene::clickCount() { return clicks; }

std::vector<std::shared_ptr<Component>> Node::components() const { return item().components; }
void Node::attach(std::shared_ptr<Component> component) const { Lifecycle::attach(item(), std::move(component)); }
void Node::detach(const Component& component) const { Lifecycle::detach(item(), component); }

bool Node::call(std::string_view operation, int argument) const {
  bool called = false;
  // Every component that has the operation runs it, not just the first. The list is a copy, so an
  // operation may attach or detach components.
  for (const auto& component : components()) {
    if (const auto found = component->operations_.find(operation); found != component->operations_.end()) {
      found->second(argument);
      called = true;
    }
  }
  return called;
}

template <class T>
T Node::setting(std::string_view name, T fallback) const {
  auto value = QQmlProperty::read(&item(), QString::fromUtf8(name));
  // A QML property of type var can arrive wrapped in a script value, which the conversions do not
  // understand until it is unwrapped.
  if (value.metaType() == QMetaType::fromType<QJSValue>()) value = value.value<QJSValue>().toVariant();
  // The fallback serves only where there is no valid value. One of the wrong type still goes
  // through the conversion.
  return value.isValid() ? fromVariant<T>(value) : fallback;
}

template <class T>
void Node::setLook(std::string_view name, const T& value) const {
  // Writing fails if the item has no such property or the value does not suit it, and both are
  // reported alike.
  if (!QQmlProperty::write(&item(), QString::fromUtf8(name), toVariant(value))) fail("{} has no look {}", path(), name);
}

// The two templates are defined here and not in the header, so each type that callers use has to
// be listed. One that is missing shows up as a link error.
template bool Node::setting(std::string_view, bool) const;
template int Node::setting(std::string_view, int) const;
template float Node::setting(std::string_view, float) const;
template std::string Node::setting(std::string_view, std::string) const;
template Color Node::setting(std::string_view, Color) const;
template Node Node::setting(std::string_view, Node) const;
template std::vector<std::string> Node::setting(std::string_view, std::vector<std::string>) const;
template std::vector<Node> Node::setting(std::string_view, std::vector<Node>) const;
template void Node::setLook(std::string_view, const bool&) const;
template void Node::setLook(std::string_view, const int&) const;
template void Node::setLook(std::string_view, const float&) const;
template void Node::setLook(std::string_view, const std::string&) const;
template void Node::setLook(std::string_view, const Color&) const;

namespace {
void drawPicturesBelow(const QQuickItem& item, qreal pixelsPerUnit) {
  if (const auto* image = qobject_cast<const ImageItem*>(&item)) image->drawInSpareTime(pixelsPerUnit);
  for (const auto* child : item.childItems()) {
    const auto* node = qobject_cast<const NodeItem*>(child);
    // A hidden node is skipped with all that is below it. Items that are no nodes are passed
    // through, because pictures may lie inside them. The item that the walk starts from is not
    // checked, so it may itself be hidden.
    if (!node || node->shown()) drawPicturesBelow(*child, pixelsPerUnit);
  }
}
}  // namespace

void Node::drawPicturesInSpareTime() const { drawPicturesBelow(item(), Stage::current().pixelsPerUnit()); }

void Node::trigger(std::string_view name) const { Q_EMIT item().triggered(QString::fromUtf8(name)); }

}  // namespace engine
