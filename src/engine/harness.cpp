/*
 * Runs a stage in a window that Qt paints off screen, and moves it on one frame at a time. Input
 * is turned into Qt events that are handled before the call returns, while what they post or
 * schedule waits for the next step. The methods that look at the scene read the item tree as it
 * stands at that moment. The window, the stage and the animation clock live and end with the
 * harness; the application beneath them stays for the next one.
 */
#include "engine/harness.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QKeySequence>
#include <QQuickRenderControl>
#include <QTemporaryDir>

#include "engine/private/control_items.h"
#include "engine/private/host.h"
#include "engine/private/picture_library.h"
#include "engine/private/stage.h"
#include "engine/private/turns.h"
#include "engine/threads.h"

namespace engine {
namespace {

// The animation driver and the mouse events both take their time from here, so that they agree.
qint64 milliseconds() { return std::chrono::round<std::chrono::milliseconds>(time::real()).count(); }

// Puts the templates' own animations, and the inertia of scrolling, on the engine's clock.
class SteppedAnimations : public QAnimationDriver {
 public:
  SteppedAnimations() {
    // Qt wants the time since the driver started, so each start takes a new zero: started at 5000
    // ms, it says 17 at 5017.
    connect(this, &QAnimationDriver::started, this, [this] { since_ = milliseconds(); });
    install();
  }
  qint64 elapsed() const override { return milliseconds() - since_; }

 private:
  qint64 since_ = 0;
};

// Qt reads these settings when the application is made, so this object has to be complete before
// that. It also holds the argument count and array, which QGuiApplication goes on referring to as
// long as it lives.
struct Headless {
  Headless() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());  // Qt grumbles on a machine that has none.
    qputenv("QML_DISABLE_DISK_CACHE", "1");  // which is in the home folder: a run leaves nothing there
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
  QTemporaryDir runtimeFolder;
  std::string program = "harness";
  // Points into program, which therefore has to be declared before it.
  std::array<char*, 2> arguments{program.data(), nullptr};
  int argumentCount = 1;
};

NodeItem* nearestNodeItem(QQuickItem* item) {
  while (item && !qobject_cast<NodeItem*>(item)) item = item->parentItem();
  // The loop ends at null or at an item that passed the cast, so the plain cast is enough. Null
  // means that no node item lies above.
  return static_cast<NodeItem*>(item);
}

std::string labelOf(NodeItem& button) {
  std::string label;
  button.visit([&](NodeItem& below) {
    if (label.empty() && below.isVisible()) label = below.drawnText();
  });
  return label;
}

// One application serves every harness that the process makes: Qt Quick's scene graph does not survive a second
// one. It is never destroyed, for at exit the globals that its destruction needs may be gone already.
QGuiApplication& application() {
  static Headless headless;
  static auto* application = new QGuiApplication(headless.argumentCount, headless.arguments.data());
  return *application;
}

}  // namespace

// Members are made in this order and destroyed in reverse: the window needs the application and
// the render control, and the stage needs the window.
struct Harness::Parts {
  QGuiApplication& application = engine::application();
  SteppedAnimations animations;
  QQuickRenderControl control;
  QQuickWindow window{&control};
  Stage stage{window};

  void send(QEvent&& event) { QCoreApplication::sendEvent(&window, &event); }

  // The button that changed and those still down afterwards are told apart: a release names the
  // left button as changed and none as held, a move the other way round.
  void mouse(QEvent::Type type, Vec2 point, Qt::MouseButton changed, Qt::MouseButtons held) {
    const auto place = fromCanvas(*window.contentItem(), point);
    QMouseEvent event(type, place, place, place, changed, held, Qt::NoModifier);
    event.setTimestamp(milliseconds());
    send(std::move(event));
  }
};

Harness::Harness() : parts_(std::make_unique<Parts>()) {
  // The callbacks hold this, so the destructor has to empty host again.
  host = {.openUrl = [this](const std::string& url) { openedUrl = url; }, .quit = [this] { quitAsked = true; }};
  parts_->window.resize(kCanvas.x, kCanvas.y);
  // A window that is never shown does not size its content item, so that is done by hand.
  parts_->window.contentItem()->setSize({kCanvas.x, kCanvas.y});
  parts_->stage.fit();
  // No window system tells this window that it has the keyboard.
  parts_->send(QFocusEvent(QEvent::FocusIn));
}

void Harness::resize(int width, int height) {
  parts_->window.resize(width, height);
  parts_->window.contentItem()->setSize(QSizeF(width, height));
  parts_->stage.fit();
}

Harness::~Harness() {
  // Threads are stopped while the stage still exists.
  stopToolThreads();
  host = {};
  parts_.reset();
  // The application outlives the harness: what was drawn ahead for this one is not left painting on its threads.
  pictures::forgetAllDrawnAhead();
  forgetDrawingsAhead();
}

void Harness::step() {
  parts_->stage.step(kFrame);
  parts_->stage.buildWantedAhead();  // As a window does once the frame is drawn, while a worker may run.
  finishWorkers();
  finishDrawingAhead();
  QCoreApplication::sendPostedEvents();
  // Without a running event loop, deferred deletions are delivered only when asked for by type;
  // otherwise dead objects would pile up.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (parts_->animations.isRunning()) parts_->animations.advance();
  // Settles layouts, so that places read after the step are up to date.
  parts_->control.polishItems();
}

void Harness::stepDrawing() {
  step();
  parts_->stage.noteDrawn();
}

int Harness::stillCollections() const { return parts_->stage.stillCollections(); }

void Harness::wait(Seconds duration) {
  // Rounds to whole frames: 0.1 s is 6 steps, and 0.005 s, a third of a frame, is none.
  for (auto frames = std::lround(duration / kFrame); frames > 0; --frames) step();
}

void Harness::press(Vec2 point) { parts_->mouse(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton); }
void Harness::move(Vec2 point) { parts_->mouse(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton); }
void Harness::release(Vec2 point) { parts_->mouse(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton); }

void Harness::key(const std::string& name) {
  const QKeySequence sequence(QString::fromStdString(name));
  if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown) fail("there is no key {}", name);
  // Only a name of one byte types something: "T" carries the text "T", while "Ctrl+A" is the key A
  // with a modifier and no text.
  const auto text = name.size() == 1 ? QString::fromStdString(name) : QString();
  for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    parts_->send(QKeyEvent(type, sequence[0].key(), sequence[0].keyboardModifiers(), text));
  }
}

void Harness::leaveAndComeBack() {
  for (const auto type : {QEvent::FocusOut, QEvent::FocusIn}) parts_->send(QFocusEvent(type));
}

void Harness::type(const std::string& text) {
  auto* focused = parts_->window.activeFocusItem();
  if (!focused) fail("nothing has the keyboard");
  QInputMethodEvent event;
  // The whole text arrives as one commit, with no key events.
  event.setCommitString(QString::fromStdString(text));
  QCoreApplication::sendEvent(focused, &event);
}

std::vector<Harness::Sight> Harness::sights() {
  parts_->control.polishItems();
  std::vector<Sight> found;
  const auto look = [&](QQuickItem& seen) {
    auto* item = qobject_cast<NodeItem*>(&seen);
    // Leaves out the topmost node, and unnamed items unless they draw a text.
    if (!item || !item->parentNode() || (!item->isNode() && item->drawnText().empty()) || !inSight(*item)) return;
    // Measured on the canvas, so scaling above counts: 100 units wide at scale 0.5 gives 50.
    const auto area = item->mapRectToItem(&parts_->stage.canvas(), item->boundingRect());
    found.push_back({Node(item), item->kind(), item->pressable ? labelOf(*item) : item->drawnText(),
                     toCanvas(*item, centreOf(*item)), Vec2{float(area.width()), float(area.height())}});
  };
  inPaintOrder(
      parts_->stage.canvas(), [](QQuickItem&) { return true; }, look);
  return found;
}

std::string Harness::obstacle(const Node& node) {
  auto& item = node.item();
  const auto targets = touchTargets(node.worldPosition());
  if (targets.empty()) return "nothing there takes a touch";
  auto* taker = nearestNodeItem(targets.front());
  // The label of a button takes no touches itself, so a touch that reaches the button around it
  // counts as reaching the label.
  const bool isPartOfTaker = !item.acceptedMouseButtons() && taker->pressable && taker->isAncestorOf(&item);
  // The other way round, a group that takes no touches is reached through something inside it,
  // unless that blocks.
  const bool isOwnPart = item.isAncestorOf(taker) && !item.acceptedMouseButtons() && !taker->blocks;
  if (taker == &item || isPartOfTaker || isOwnPart) return {};
  return Node(taker->isNode() ? taker : taker->parentNode()).path() + " would take the touch";
}

void Harness::scrollIntoView(const Node& node) {
  auto& item = node.item();
  for (auto* above = item.parentItem(); above; above = above->parentItem()) {
    auto* scroll = qobject_cast<ScrollItem*>(above);
    // An item can lie in the scroll item but outside its moving view, and then scrolling would not
    // help.
    if (!scroll || !scroll->view->isAncestorOf(&item)) continue;
    const auto area = item.mapRectToItem(scroll->view, item.boundingRect());
    const auto [from, to, room] = scroll->horizontal ? std::tuple(area.left(), area.right(), scroll->view->width())
                                                     : std::tuple(area.top(), area.bottom(), scroll->view->height());
    // Brings the middle of the item to the middle of the view: from 500 to 600 in a room of 400
    // adds 350, which leaves it at 150 to 250.
    if (from < 0 || to > room) scroll->setOffset(scroll->offset() + (from + to - room) / 2);
  }
}

void Harness::shot(const std::string& file) {
  parts_->control.polishItems();
  parts_->control.sync();
  // The window's proportions are not kept: one that is not 9 to 16 comes out stretched.
  const auto picture = parts_->window.grabWindow().scaled(540, 960, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (!picture.save(QString::fromStdString(file), "PNG")) fail("cannot write {}", file);
}

}  // namespace engine
