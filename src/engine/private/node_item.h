// The item behind a Node, which templates know as `Node`.
#pragma once

#include <map>
#include <set>

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariantAnimation>

#include "engine/node.h"

namespace engine {

// What game code does to a node's geometry. It lies on top of the template's layout, so the two never fight.
class Pose : public QQuickTransform {
 public:
  explicit Pose(NodeItem& item);
  void applyTo(QMatrix4x4* matrix) const override;
  using QQuickTransform::update;

  template <class T>
  void set(T Pose::*field, T value) {
    if (std::exchange(this->*field, value) != value) update();
  }

  QPointF offset;
  Vec2 scale{1, 1};
  float rotation = 0, turn = 0;

 private:
  NodeItem& item_;
};

class NodeItem : public QQuickItem {
  Q_OBJECT
  // Without a name the item is decoration, and game code does not see it.
  Q_PROPERTY(QString name MEMBER name NOTIFY nameChanged)
  Q_PROPERTY(QString tag MEMBER tag)
  Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
  Q_PROPERTY(QStringList components MEMBER componentNames)
  // Where clones and adopted nodes go, if not straight under this item: usually a positioner.
  Q_PROPERTY(QQuickItem* holder MEMBER holder)
  // The point that scaling and rotation leave in place, in fractions of the size.
  Q_PROPERTY(QPointF pivot MEMBER pivot)

  Q_PROPERTY(bool pressable MEMBER pressable WRITE setPressable NOTIFY touchChanged)
  Q_PROPERTY(bool draggable MEMBER draggable WRITE setDraggable NOTIFY touchChanged)
  Q_PROPERTY(bool disabled MEMBER disabled NOTIFY disabledChanged)
  Q_PROPERTY(bool pressed MEMBER pressed NOTIFY pressedChanged)
  // Goes from 0 to 1 in 70 ms as a press begins, and back as it ends, from wherever it stood: a pressed look eased.
  Q_PROPERTY(qreal sunk READ sunk NOTIFY sunkChanged)
  // A click runs this operation of `target`, or of the nearest component at or above this item that has it.
  Q_PROPERTY(QString call MEMBER call)
  Q_PROPERTY(int argument MEMBER argument)
  Q_PROPERTY(engine::NodeItem* target MEMBER target)

  // Stops touches, except inside `hole` while that is visible.
  Q_PROPERTY(bool blocks MEMBER blocks WRITE setBlocks)
  Q_PROPERTY(QQuickItem* hole MEMBER hole)
  // Hides what lies beneath it.
  Q_PROPERTY(bool covers READ covers WRITE setCovers)
  // An overlay leaves the layout in which it is written and goes to the nearest stage above it, in front.
  Q_PROPERTY(bool overlay MEMBER overlay)
  Q_PROPERTY(bool stage MEMBER stage)

 public:
  explicit NodeItem(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
  ~NodeItem() override;

  // Runs an operation as a click would, in the next frame: for the end of an animation.
  Q_INVOKABLE void invoke(const QString& operation, int argument = 0);

  bool alive() const { return *link != nullptr; }
  bool isNode() const { return !name.isEmpty(); }
  virtual std::string kind() const { return pressable ? "button" : "node"; }
  virtual std::string drawnText() const { return {}; }

  bool shown() const { return shown_; }
  void setShown(bool shown);
  NodeItem* parentNode() const;
  std::vector<NodeItem*> childNodes(bool buildingWaitingParts = true) const;
  QQuickItem* childHolder() { return holder ? holder : this; }
  Pose& pose();
  const Pose* poseIfAny() const { return pose_; }  // none until game code has moved the node

  // This item and every NodeItem below it, named or not, depth first.
  using Visitor = std::function<void(NodeItem&)>;
  void visit(const Visitor& enter, const Visitor& leave = nullptr);

  // Game code may move a node out of the template that made it. The template's bindings and context still point at
  // it, so when the stage ends it goes back under what it was made under, and each template takes down what it made.
  void leftItsTemplate();
  void returnToItsTemplate();
  static inline std::map<std::uint64_t, NodeItem*> movedOut;

  bool covers() { return allCovers.contains(this); }
  void setCovers(bool on);
  static inline std::set<NodeItem*> allCovers;

  void takeTouches() { setAcceptedMouseButtons(Qt::LeftButton); }
  void runOperation(const std::string& operation, int argument);
  bool contains(const QPointF& point) const override;
  qreal sunk() const { return sunk_; }

  QString name, tag, call;
  QStringList componentNames;
  QQuickItem *holder = nullptr, *hole = nullptr;
  NodeItem* target = nullptr;
  QPointF pivot{0.5, 0.5};
  int argument = 0;
  bool pressable = false, draggable = false, disabled = false, pressed = false;
  bool blocks = false, overlay = false, stage = false;
  bool living = false;  // its components have been made: its template is no longer being built

  const std::shared_ptr<NodeItem*> link = std::make_shared<NodeItem*>(this);
  QPointer<QQmlComponent> origin;  // What a clone is made from.
  std::vector<std::shared_ptr<Component>> components;
  std::multimap<Touch, std::function<void(const TouchEvent&)>> listeners;
  std::vector<Job> tweens;

 Q_SIGNALS:
  void nameChanged();
  void shownChanged();
  void disabledChanged();
  void pressedChanged();
  void sunkChanged();
  void touchChanged();
  void triggered(const QString& name);

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

  void setPressable(bool on) { setTouchFlag(pressable, on); }

 private:
  void setDraggable(bool on) { setTouchFlag(draggable, on); }
  void setBlocks(bool on) { setTouchFlag(blocks, on); }
  void setTouchFlag(bool& flag, bool on);
  void setPressed(bool on);
  void sink(bool down);
  void queue(Touch touch);

  bool shown_ = true;
  bool dragging_ = false;
  Vec2 touchStart_, touchNow_;
  Pose* pose_ = nullptr;
  std::uint64_t movedAt_ = 0;
  QPointer<QObject> madeUnder_;
  qreal sunk_ = 0;
  QVariantAnimation* sinking_ = nullptr;  // made at the first press of a node whose look follows `sunk`
};

// Wraps a node that game code clones: `Prototype { Cell { name: "道具模板"; shown: false } }`.
class PrototypeItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* delegate MEMBER delegate_)
  Q_CLASSINFO("DefaultProperty", "delegate")

 public:
  PrototypeItem() { setVisible(false); }

 private:
  void componentComplete() override;

  QQmlComponent* delegate_ = nullptr;
};

// Wraps a node that a player may never open, so that a screen does not build it until game code first reaches it:
// `Later { Dialog { name: "详情"; shown: false } }`. It is built when game code asks for the children of a node above
// it, for it by name, or for a screen's control that it holds. Until then the wrapper is all there is, and hidden;
// afterwards it stands where the node does, as large as the node and shown when the node is.
class LaterItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* part MEMBER part_)
  Q_CLASSINFO("DefaultProperty", "part")

 public:
  LaterItem() { setVisible(false); }

  bool waiting() const { return part_ && !built_; }
  void build();

  // Each is called once the node is built, before its components are enabled.
  std::vector<std::function<void(NodeItem& part)>> onBuilt;

 private:
  QQmlComponent* part_ = nullptr;
  bool built_ = false;
};

// The parts that wait among the nearest nodes below the item; with `deep`, below them too.
std::vector<LaterItem*> waitingBelow(const QQuickItem& item, bool deep);
void buildWaiting(const QQuickItem& item, bool deep);

// Tells decorative motion when anyone can see it: `running: motion.seen`.
class MotionItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(bool seen MEMBER seen_ NOTIFY seenChanged)

 public:
  MotionItem();
  ~MotionItem() override;

  static void sceneChanged();
  static void refreshAll();

 Q_SIGNALS:
  void seenChanged();

 private:
  bool seen_ = false;
};

}  // namespace engine
