/*
 * Runs the items behind nodes: their pose, visibility, tree searches, touches and late-built
 * parts. Mouse events only update the press and drag state and queue touches, which are delivered
 * later through postInput, when the source is checked again. Tree walks go through searchBelow,
 * which looks through plain items and skips nodes no longer alive. A LaterItem builds its part
 * when a lookup reaches it, and brings it to life if the tree around it already lives. MotionItems
 * share one stale flag: changes set it, and refreshAll clears it and tells the motions whose sight
 * changed.
 */
#include "engine/private/node_item.h"

#include <QMatrix4x4>

#include "engine/log.h"
#include "engine/private/lifecycle.h"
#include "engine/private/stage.h"
#include "engine/private/turns.h"
#include "engine/scene.h"

namespace engine {
namespace {

// In canvas units, and to be exceeded: a move by (12, 16) is 20 long and still a press, one by
// (15, 20) is 25 and a drag.
constexpr float kDragThreshold = 20;

std::set<MotionItem*> motions;
bool motionsStale = false;

// Calls `found` for the nearest NodeItems below the item; where it returns true, the search goes on beneath.
void searchBelow(const QQuickItem& item, const std::function<bool(NodeItem&)>& found) {
  for (auto* child : item.childItems()) {
    auto* node = qobject_cast<NodeItem*>(child);
    if (!node || (node->alive() && found(*node))) searchBelow(*child, found);
  }
}

void drop(const TouchEvent& event) {
  for (const auto& node : scene::hitTest(event.position)) {
    if (node != event.source && node.deliver(Touch::Drop, event)) return;
  }
}

}  // namespace

Pose::Pose(NodeItem& item) : QQuickTransform(&item), item_(item) { appendToItem(&item); }

void Pose::applyTo(QMatrix4x4* matrix) const {
  // A scale of exactly zero could not be inverted, and positions below the node would be lost.
  const auto invertible = [](float factor) { return std::abs(factor) < 1e-3f ? 1e-3f : factor; };
  const QVector3D pivot(item_.pivot.x() * item_.width(), item_.pivot.y() * item_.height(), 0);
  // The last call acts first on a point: to the pivot, scale, rotate, then back and on by the
  // offset. With a width of 200, a pivot of 0.5, a scale of 2 and no offset, x = 0 goes to -100,
  // -200 and then -100, while x = 100 stays put.
  matrix->translate(QVector3D(offset) + pivot);
  if (rotation != 0) matrix->rotate(-rotation, 0, 0, 1);
  // `turn` narrows the width by its cosine: 60 degrees halves it, beyond 90 it is mirrored, and at
  // 90 the floor of 0.001 applies.
  matrix->scale(invertible(scale.x * std::cos(qDegreesToRadians(turn))), invertible(scale.y));
  matrix->translate(-pivot);
}

// Clears the shared link first, so whoever holds it finds the item gone, and leaves both static
// registries, which hold bare pointers.
NodeItem::~NodeItem() {
  *link = nullptr;
  if (movedAt_) movedOut.erase(movedAt_);
  allCovers.erase(this);
}

void NodeItem::leftItsTemplate() {
  static std::uint64_t moves = 0;
  // Only the first move counts: the parent recorded then is the one to return to, so this must run
  // before the QObject parent changes. Numbers start at 1, as 0 means never moved, and keep
  // `movedOut` in order of leaving.
  if (movedAt_) return;
  movedAt_ = ++moves;
  movedOut[movedAt_] = this;
  madeUnder_ = QObject::parent();
}

void NodeItem::returnToItsTemplate() {
  if (!madeUnder_) return;
  for (auto* above = madeUnder_.data(); above; above = above->parent()) {
    if (above == this) return;  // what made it has since been moved under it
  }
  // Changes the QObject parent, which decides who deletes it, and not the visual parent item.
  setParent(madeUnder_.data());
}

void NodeItem::setCovers(bool on) {
  if (on) allCovers.insert(this);
  else allCovers.erase(this);
}

void NodeItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  // The pivot is a fraction of the size.
  if (pose_ && now.size() != before.size()) pose_->update();
}

Pose& NodeItem::pose() {
  if (!pose_) pose_ = new Pose(*this);
  return *pose_;
}

void NodeItem::setShown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  setVisible(shown);
  // Each overlay that becomes shown takes the next z, 101, 102 and so on, so the latest lies in
  // front of its siblings.
  if (static qreal front = 100; overlay && shown) setZ(++front);
  MotionItem::sceneChanged();
  Q_EMIT shownChanged();
}

NodeItem* NodeItem::parentNode() const {
  for (auto* above = parentItem(); above; above = above->parentItem()) {
    if (auto* node = qobject_cast<NodeItem*>(above); node && node->isNode()) return node;
  }
  return nullptr;
}

std::vector<NodeItem*> NodeItem::childNodes(bool buildingWaitingParts) const {
  if (buildingWaitingParts) buildWaiting(*this, false);
  std::vector<NodeItem*> children;
  // Unnamed items are looked through, named ones end the descent: with A over an unnamed item over
  // B over C, A gets only B.
  searchBelow(*this, [&](NodeItem& item) {
    if (item.isNode()) children.push_back(&item);
    return !item.isNode();
  });
  return children;
}

void NodeItem::visit(const Visitor& enter, const Visitor& leave) {
  enter(*this);
  searchBelow(*this, [&](NodeItem& item) {
    item.visit(enter, leave);
    // The nested visit has already gone below this item; returning true would visit its
    // descendants again.
    return false;
  });
  if (leave) leave(*this);
}

void NodeItem::invoke(const QString& operation, int argument) {
  postInput([node = Node(this), operation = operation.toStdString(), argument] {
    if (node) node.item().runOperation(operation, argument);
  });
}

void NodeItem::runOperation(const std::string& operation, int argument) {
  for (auto* owner = target ? target : this; owner; owner = owner->parentNode()) {
    if (Node(owner).call(operation, argument)) return;
  }
  fail("nothing above {} has the operation {}", Node(this).path(), operation);
}

bool NodeItem::contains(const QPointF& point) const {
  return QQuickItem::contains(point) && !(hole && hole->isVisible() && hole->contains(mapToItem(hole, point)));
}

void NodeItem::setTouchFlag(bool& flag, bool on) {
  flag = on;
  // Worked out from all the flags, so turning one off keeps the button while another, or a
  // listener, still needs it.
  setAcceptedMouseButtons(pressable || draggable || blocks || !listeners.empty() ? Qt::LeftButton : Qt::NoButton);
  Q_EMIT touchChanged();
}

void NodeItem::setPressed(bool on) {
  if (std::exchange(pressed, on) == on) return;
  Q_EMIT pressedChanged();
  sink(on);
}

void NodeItem::sink(bool down) {
  static const auto followed = QMetaMethod::fromSignal(&NodeItem::sunkChanged);
  if (!isSignalConnected(followed)) return;
  if (!sinking_) {
    sinking_ = new QVariantAnimation(this);
    sinking_->setDuration(70);
    connect(sinking_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
      const qreal now = value.toReal();
      if (std::exchange(sunk_, now) != now) Q_EMIT sunkChanged();
    });
  }
  sinking_->stop();
  // Starts from where the last run stopped: a release at 0.4 goes from 0.4 to 0, still over the
  // full 70 ms.
  sinking_->setStartValue(sunk_);
  sinking_->setEndValue(down ? 1.0 : 0.0);
  sinking_->start();
}

// By the time the frame comes, an earlier touch may have hidden the node or destroyed it.
void NodeItem::queue(Touch touch) {
  postInput([touch, event = TouchEvent{touchNow_, Node(this)}] {
    // Endings reach even a source that has become inactive, so that a press or drag it saw begin
    // is also closed; other touches are discarded then.
    const bool ending = touch == Touch::Up || touch == Touch::Exit || touch == Touch::DragEnd;
    if (!event.source || !(ending || event.source.active())) return;
    if (touch == Touch::Drop) drop(event);
    else event.source.deliver(touch, event);
  });
}

void NodeItem::mousePressEvent(QMouseEvent* event) {
  Stage::current().canvas().forceActiveFocus();  // An input field lets go of the keyboard.
  touchStart_ = touchNow_ = toCanvas(*this, event->position());
  if (disabled) return;
  setKeepMouseGrab(draggable);
  setPressed(true);
  queue(Touch::Down);
}

void NodeItem::mouseMoveEvent(QMouseEvent* event) {
  touchNow_ = toCanvas(*this, event->position());
  if (pressed && draggable && (touchNow_ - touchStart_).length() > kDragThreshold) {
    // The press ends here so that the release gives no Click. This same move then also queues the
    // first Drag.
    setPressed(false);
    dragging_ = true;
    queue(Touch::DragStart);
  }
  if (dragging_) {
    queue(Touch::Drag);
  } else if (pressed && !contains(event->position())) {
    // Coming back does not restore the press, so the release gives no Click, and a draggable node
    // left before the threshold starts no drag.
    setPressed(false);
    queue(Touch::Exit);
  }
}

void NodeItem::mouseReleaseEvent(QMouseEvent* event) {
  touchNow_ = toCanvas(*this, event->position());
  queue(Touch::Up);
  // Drop is queued before DragEnd, so the target hears of it while the drag is still open. Both
  // flags are cleared by the end, so an ungrab that follows queues nothing more.
  if (std::exchange(dragging_, false)) {
    queue(Touch::Drop);
    queue(Touch::DragEnd);
  } else if (pressed) {
    queue(Touch::Click);
  }
  setPressed(false);
}

void NodeItem::mouseUngrabEvent() {
  // The mouse was taken away: a drag ends without a Drop, a press without a Click.
  if (std::exchange(dragging_, false)) queue(Touch::DragEnd);
  if (pressed) queue(Touch::Exit);
  setPressed(false);
}

void PrototypeItem::componentComplete() {
  QQuickItem::componentComplete();
  guarded("prototype", [&] {
    if (!delegate_ || !parentItem()) fail("a Prototype wraps exactly one node");
    build(*delegate_, *parentItem()).stackBefore(this);
    // Restacking alone tells no one, and a template that reads its first child would go on reading this.
    Q_EMIT parentItem()->childrenChanged();
  });
}

void LaterItem::build() {
  // `built_` makes this false before creation begins, so a lookup made meanwhile does not build
  // the part twice.
  if (!waiting()) return;
  // Built once; a part that fails is tried again at the next lookup, and fails again with its own error.
  built_ = true;
  NodeItem* item = nullptr;
  try {
    auto* context = part_->creationContext() ? part_->creationContext() : part_->engine()->rootContext();
    std::unique_ptr<QObject> object(part_->isReady() ? part_->beginCreate(context) : nullptr);
    if (!object) fail("{}", part_->errorString().trimmed().toStdString());
    item = qobject_cast<NodeItem*>(object.get());
    // Done between beginCreate and completeCreate, so that bindings are first evaluated with the
    // parent in place.
    if (item) item->setParentItem(this);
    part_->completeCreate();
    if (!item || !item->isNode()) fail("a Later wraps exactly one named node");
    if (!mayHold(item->name)) fail("a Later that holds {} wraps {}", holds_.toStdString(), item->name.toStdString());
    // From here the wrapper owns it; until here a failure deletes it through the unique_ptr.
    object.release()->setParent(this);
  } catch (...) {
    built_ = false;
    throw;
  }
  noteBuilt(*item);

  auto& part = *item;
  // An overlay leaves for its stage, and the wrapper then takes no room.
  const auto follow = [this, &part] {
    const bool here = part.parentItem() == this;
    setVisible(here && part.shown());
    setImplicitSize(here ? part.width() : 0, here ? part.height() : 0);
  };
  connect(&part, &NodeItem::shownChanged, this, follow);
  connect(&part, &QQuickItem::widthChanged, this, follow);
  connect(&part, &QQuickItem::heightChanged, this, follow);
  connect(&part, &QQuickItem::parentChanged, this, follow);
  follow();

  // While its template is still being built, the template brings it to life with the rest.
  const NodeItem* above = nullptr;
  for (auto* up = parentItem(); up && !above; up = up->parentItem()) above = qobject_cast<NodeItem*>(up);
  const bool living = above && above->living;
  // The dialogs in it go up to the stage above it, out of the part: they come to life, and are reported, as parts
  // of their own.
  std::vector<NodeItem*> overlays, leaving;
  if (living) {
    part.visit([&](NodeItem& item) {
      if (item.overlay && &item != &part) overlays.push_back(&item);
    });
    bringToLife(part, nullptr, true);
  }
  for (auto* overlay : overlays) {
    // Looks at the tree as it is after bringToLife. An overlay still inside the part or another
    // overlay belongs with that one, so only the outermost that left are handled.
    const auto within = [&](const NodeItem* outer) { return outer != overlay && outer->isAncestorOf(overlay); };
    if (!within(&part) && std::ranges::none_of(overlays, within)) leaving.push_back(overlay);
  }
  for (auto* overlay : leaving) Lifecycle::create(*overlay, nullptr);
  for (const auto& callback : std::exchange(onBuilt, {})) {
    callback(part);
    for (auto* overlay : leaving) callback(*overlay);
  }
  if (living) Lifecycle::update(part);
  for (auto* overlay : leaving) Lifecycle::update(*overlay);
}

std::vector<LaterItem*> waitingBelow(const QQuickItem& item, bool deep) {
  std::vector<LaterItem*> found;
  const std::function<void(const QQuickItem&)> search = [&](const QQuickItem& at) {
    for (auto* child : at.childItems()) {
      if (auto* later = qobject_cast<LaterItem*>(child); later && later->waiting()) found.push_back(later);
      auto* node = qobject_cast<NodeItem*>(child);
      if (node && !node->alive()) continue;  // buried
      if (deep || !node || !node->isNode()) search(*child);
    }
  };
  search(item);
  return found;
}

// A part built may hold parts of its own; with `deep` they are built too.
void buildWaiting(const QQuickItem& item, bool deep) {
  // With `deep`, a Later inside a Later takes three searches: one finds the outer, one the inner,
  // the last none. Without it there is a single pass.
  for (auto found = waitingBelow(item, deep); !found.empty();
       found = deep ? waitingBelow(item, deep) : decltype(found){}) {
    for (auto* later : found) later->build();
  }
}

MotionItem::MotionItem() {
  motions.insert(this);
  connect(this, &QQuickItem::visibleChanged, &MotionItem::sceneChanged);
  sceneChanged();
}

MotionItem::~MotionItem() { motions.erase(this); }

void MotionItem::sceneChanged() { motionsStale = true; }

void MotionItem::refreshAll() {
  // The flag is cleared before any signal goes out, so a change made by a handler counts for the
  // next refresh.
  if (!std::exchange(motionsStale, false) || motions.empty()) return;
  for (auto* motion : std::set(motions)) {
    const bool seen = inSight(*motion);
    if (std::exchange(motion->seen_, seen) != seen) Q_EMIT motion->seenChanged();
  }
}

}  // namespace engine
