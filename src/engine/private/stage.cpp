#include "engine/private/stage.h"

#include <ctime>

#include <QKeyEvent>
#include <QKeySequence>
#include <QQmlContext>

#include "engine/log.h"
#include "engine/memory.h"
#include "engine/private/box_item.h"
#include "engine/private/clock.h"
#include "engine/private/control_items.h"
#include "engine/private/lifecycle.h"
#include "engine/private/task.h"
#include "engine/private/text_item.h"
#include "engine/private/turns.h"
#include "engine/scene.h"

namespace engine {
namespace {

Stage* currentStage = nullptr;

void registerTypes() {
  qmlRegisterType<NodeItem>("Engine", 1, 0, "Node");
  qmlRegisterType<BoxItem>("Engine", 1, 0, "Box");
  qmlRegisterAnonymousType<BoxBorder>("Engine", 1);
  qmlRegisterType<PrototypeItem>("Engine", 1, 0, "Prototype");
  qmlRegisterType<LaterItem>("Engine", 1, 0, "Later");
  qmlRegisterType<MotionItem>("Engine", 1, 0, "Motion");
  qmlRegisterType<TextItem>("Engine", 1, 0, "TextNode");
  qmlRegisterType<ImageItem>("Engine", 1, 0, "ImageNode");
  qmlRegisterType<SpriteItem>("Engine", 1, 0, "SpriteNode");
  qmlRegisterType<ButtonItem>("Engine", 1, 0, "ButtonNode");
  qmlRegisterType<SliderItem>("Engine", 1, 0, "SliderNode");
  qmlRegisterType<InputItem>("Engine", 1, 0, "InputNode");
  qmlRegisterType<ScrollItem>("Engine", 1, 0, "ScrollNode");
  qmlRegisterType<ChoiceItem>("Engine", 1, 0, "ChoiceNode");
  qmlRegisterType<ChoiceOptionItem>("Engine", 1, 0, "ChoiceOptionNode");
}

// A warning that points into a template is a fault of ours; the rest is Qt talking about the machine.
void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && message.contains("qrc:/")) reportFault(message.toStdString());
  else writeLog("qt", message.toStdString());
}

bool isDrawn(const QQuickItem& item) {
  if (!item.isVisible()) return false;
  for (const auto* above = &item; above; above = above->parentItem()) {
    if (above->opacity() <= 0) return false;
  }
  return true;
}

// False for an item and its own ancestor, either way round.
bool isDrawnOver(QQuickItem& upper, QQuickItem& lower) {
  const auto depthOf = [](const QQuickItem* item) {
    int depth = 0;
    for (; item; item = item->parentItem()) ++depth;
    return depth;
  };
  auto *a = &upper, *b = &lower;
  auto aDepth = depthOf(a), bDepth = depthOf(b);
  for (; aDepth > bDepth; --aDepth) a = a->parentItem();
  for (; bDepth > aDepth; --bDepth) b = b->parentItem();
  if (a == b) return false;
  // Up to the two siblings under the nearest common ancestor, if the two share a tree at all.
  while (a->parentItem() != b->parentItem()) a = a->parentItem(), b = b->parentItem();
  if (!a->parentItem()) return false;
  const auto siblings = a->parentItem()->childItems();
  return std::pair(a->z(), siblings.indexOf(a)) > std::pair(b->z(), siblings.indexOf(b));
}

// The item's centre in the window. What is scrolled out of view counts as lying just within the edge of its view.
QPointF placeOf(const QQuickItem& item) {
  auto place = item.mapToScene(centreOf(item));
  for (const auto* above = item.parentItem(); above; above = above->parentItem()) {
    if (!above->clip()) continue;
    const auto view = above->mapRectToScene(above->boundingRect());
    place.setX(std::max(view.left() + 1, std::min(place.x(), view.right() - 1)));
    place.setY(std::max(view.top() + 1, std::min(place.y(), view.bottom() - 1)));
  }
  return place;
}

// A key by its own name ("T", "Esc", "1"). The digits of the numeric keypad are told from the others by Qt's
// prefix ("Num+1"); every other key keeps the name that it has without the keypad.
std::string keyName(const QKeyEvent& key) {
  const bool keypadDigit =
      key.modifiers().testFlag(Qt::KeypadModifier) && key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9;
  const auto sequence =
      keypadDigit ? QKeySequence(QKeyCombination(Qt::KeypadModifier, Qt::Key(key.key()))) : QKeySequence(key.key());
  return sequence.toString().toStdString();
}

// Texts and buttons are drawn in the theme's look unless their template says otherwise. A program without the kit keeps
// the plain look.
void readTextLook(QQmlEngine& qml) {
  QQmlComponent reader(&qml);
  reader.setData("import QtQml\nimport \"../kit\"\nQtObject { readonly property QtObject theme: Theme }",
                 QUrl("qrc:/scene/text_look.qml"));
  if (!reader.isReady()) return;
  const std::unique_ptr<QObject> object(reader.create());
  const auto* theme = object ? object->property("theme").value<QObject*>() : nullptr;
  if (!theme) return;
  const auto colour = [&](const char* name) { return theme->property(name).value<QColor>(); };
  TextItem::setDefaultLook({.typeface = theme->property("typeface").toString(),
                            .size = theme->property("text").toInt(),
                            .smallest = theme->property("smallText").toInt(),
                            .color = colour("paper"),
                            .bright = colour("paper"),
                            .dim = colour("muted"),
                            .outline = colour("ink")});
  ButtonItem::setLook({.main = colour("cinnabar"),
                       .quiet = colour("jade"),
                       .plain = colour("stone"),
                       .edge = colour("gold"),
                       .plainEdge = colour("hairline"),
                       .edgeWidth = theme->property("edge").toReal(),
                       .height = theme->property("touch").toReal()});
}

}  // namespace

Stage::Stage(QQuickWindow& window) : window_(window), canvas_(std::make_unique<NodeItem>()) {
  currentStage = this;
  time::restart();
  qInstallMessageHandler(onQtMessage);
  registerTypes();
  readTextLook(qml_);

  canvas_->name = "canvas";
  canvas_->stage = true;
  canvas_->setSize({kCanvas.x, kCanvas.y});
  canvas_->setClip(true);
  canvas_->setTransformOrigin(QQuickItem::TopLeft);
  canvas_->setParentItem(window.contentItem());
  window.setColor(Qt::black);
  window.installEventFilter(this);
  // After the frame's layouts, before its items are drawn.
  connect(&window, &QQuickWindow::afterAnimating, this, &DrawnItem::drawWhatCameIntoView);
  connect(&window, &QWindow::widthChanged, this, &Stage::fit);
  connect(&window, &QWindow::heightChanged, this, &Stage::fit);
  connect(&window, &QWindow::screenChanged, this, &Stage::fit);
  // Queued, so that building never runs within the drawing.
  connect(&window, &QQuickWindow::frameSwapped, this, &Stage::buildWantedAhead, Qt::QueuedConnection);
  connect(&window, &QQuickWindow::frameSwapped, this, &Stage::noteDrawn);
  connect(&window, &QQuickWindow::frameSwapped, this, &Stage::drawAheadInSpareTime, Qt::QueuedConnection);
  fit();
}

Stage::~Stage() {
  abandonWorkers();
  takeTurn([&] {
    Lifecycle::quitting();
    Lifecycle::destroy(*canvas_);
  });
  dropTasks();
  for (auto moved = NodeItem::movedOut.rbegin(); moved != NodeItem::movedOut.rend(); ++moved) {
    moved->second->returnToItsTemplate();
  }
  // One by one, so that each template is gone before it can notice that its parent is.
  qDeleteAll(canvas_->childItems());
  canvas_.reset();
  currentStage = nullptr;
}

Stage& Stage::current() {
  if (!currentStage) fail("there is no scene");
  return *currentStage;
}

void Stage::step(Seconds elapsed) {
  takeTurn([&] {
    collectWhileStill();
    time::advance(elapsed);
    forgetStaleDrawings();
    runPosted();
    Lifecycle::start();
    for (sinceFixedStep_ += time::delta(); sinceFixedStep_ + time::tolerance >= time::fixedStep;
         sinceFixedStep_ -= time::fixedStep) {
      Lifecycle::fixedStep();
    }
    Lifecycle::frame();
    stepTasks();
    for (const auto& item : std::exchange(destroyed_, {})) delete item.data();
    MotionItem::refreshAll();
  });
  if (stepsSinceDrawn_ > 1) drawAheadInSpareTime();
}

// The script heap grows with every template built, and Qt collects it when it runs short, which is in the middle of
// building the next screen: a pause of tens of milliseconds once many screens are kept. Collected instead once
// nothing has been drawn for a few frames and no input waits, whenever what was built since the last collection is a
// tenth of what was built before it, it seldom runs short while a screen is built, and the pause moves nothing.
// What the building freed on the heap, and what the collection freed, then goes back to the system: the allocator
// would keep it for a burst of work to come.
void Stage::collectWhileStill() {
  constexpr std::size_t kLeast = 2000;
  constexpr int kStillSteps = 3;
  if (++stepsSinceDrawn_ < kStillSteps || !nothingQueued()) return;
  if (!collectionWanted_ && builtSinceCollection_ < std::max(kLeast, builtBeforeCollection_ / 10)) return;
  collectionWanted_ = false;
  qml_.collectGarbage();
  giveBackFreedMemory();
  builtBeforeCollection_ += std::exchange(builtSinceCollection_, 0);
  ++stillCollections_;
}

void Stage::fit() {
  const qreal scale = std::min(window_.width() / kCanvas.x, window_.height() / kCanvas.y);
  canvas_->setScale(scale);
  canvas_->setX(std::round((window_.width() - kCanvas.x * scale) / 2));
  canvas_->setY(std::round((window_.height() - kCanvas.y * scale) / 2));
  fitImageCaches(window_.size() * window_.effectiveDevicePixelRatio());
  // Pictures are drawn anew for the pixels that they now have.
  canvas_->visit([](NodeItem& item) {
    if (item.flags() & QQuickItem::ItemHasContents) item.update();
  });
}

qreal Stage::pixelsPerUnit() const { return canvas_->scale() * window_.effectiveDevicePixelRatio(); }

NodeItem& Stage::buildTemplate(const std::string& path, QQuickItem& parent) {
  const auto file = QString::fromStdString(path) + ".qml";
  QQmlComponent component(&qml_, file.startsWith('/') ? QUrl::fromLocalFile(file) : QUrl("qrc:/" + file));
  return build(component, parent);
}

void Stage::buildAhead(const std::string& path, QQuickItem& parent) {
  if (std::ranges::none_of(ahead_, [&](const Ahead& ahead) { return ahead.path == path && ahead.parent == &parent; })) {
    ahead_.push_back({path, &parent, nullptr});
  }
}

NodeItem* Stage::takeBuiltAhead(const std::string& path, QQuickItem& parent) {
  const auto found =
      std::ranges::find_if(ahead_, [&](const Ahead& ahead) { return ahead.path == path && ahead.parent == &parent; });
  if (found == ahead_.end()) return nullptr;
  NodeItem* built = found->built;
  ahead_.erase(found);
  if (built && built != parent.childItems().last()) built->stackAfter(parent.childItems().last());
  return built;
}

namespace {

// What of it will be seen once it is shown, of at least `fromPixels` pixels; what was started goes into `started`.
void drawPicturesAhead(QQuickItem& item, qreal pixelsPerUnit, qint64 fromPixels = 0,
                       std::vector<pictures::Wanted>* started = nullptr) {
  if (item.opacity() <= 0) return;
  if (const auto* image = qobject_cast<ImageItem*>(&item)) {
    if (auto picture = image->drawAhead(pixelsPerUnit, fromPixels); picture && started) {
      started->push_back(std::move(*picture));
    }
  }
  for (auto* child : item.childItems()) {
    const auto* node = qobject_cast<NodeItem*>(child);
    if (!node || node->shown()) drawPicturesAhead(*child, pixelsPerUnit, fromPixels, started);
  }
}

}  // namespace

// Outside the game's turn: only items are made here, and game code on a worker never touches items. A template that
// fails is tried once; its instantiation then builds it, and fails, as it would have.
void Stage::buildWantedAhead() {
  for (auto& ahead : ahead_) {
    if (std::exchange(ahead.tried, true) || !ahead.parent) continue;
    guarded("building ahead", [&] {
      auto& item = buildTemplate(ahead.path, *ahead.parent);
      item.setShown(false);
      ahead.built = &item;
      drawPicturesAhead(item, pixelsPerUnit());
    });
  }
}

// What this thread has spent, in milliseconds, which counts nothing that other processes and threads take from it.
namespace {
double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}
}  // namespace

// A landscape takes as long to draw as the rest of a screen's first frame: other cores draw the large pictures while
// it is brought to life and filled. Its filling may hide some of them, and each is megabytes: what the screen's first
// frame did not take is let go. Where frames are drawn on a thread of their own, one may have been under way as the
// screen was built, so the screen's first frame is the second to be drawn after that.
void Stage::drawLargePicturesAhead(QQuickItem& item) {
  constexpr qint64 kLargePicture = 1 << 17;  // pixels
  std::vector<pictures::Wanted> started;
  drawPicturesAhead(item, pixelsPerUnit(), kLargePicture, &started);
  for (auto& picture : started) forFirstFrame_.push_back({std::move(picture), 2});
}

// Once a frame is drawn: lets go of what it did not take of a fresh screen's large pictures, and notes this thread's
// time from the last frame. Under the software renderer that is the whole frame; where frames are rendered on a thread
// of their own it is the game's share of them, which is what drawing ahead here competes with.
void Stage::noteDrawn() {
  std::erase_if(forFirstFrame_, [](FirstFrameDrawing& drawing) {
    return --drawing.framesToCome <= 0 && pictures::forgetDrawnAhead(drawing.picture);
  });
  stepsSinceDrawn_ = 0;
  const double now = threadMilliseconds();
  lastFrameCost_ = now - std::exchange(frameCostFrom_, now);
}

// What is drawn here is counted in the next frame's cost, with what that frame does itself, which may be more than
// this one did: so much as keeps a frame that cost as much as this one under kCeiling, less what was done since it was
// drawn, and no more than a large picture takes. A turn that follows one that drew nothing draws a little at a time.
void Stage::drawAheadInSpareTime() {
  constexpr double kCeiling = 11, kMost = 7, kMostWhileStill = 3;
  const bool still = stepsSinceDrawn_ > 1;
  const double spent = still ? 0 : lastFrameCost_ + threadMilliseconds() - frameCostFrom_;
  if (const double spare = std::min(still ? kMostWhileStill : kMost, kCeiling - spent); spare > 0) {
    drawAheadWithin(spare, threadMilliseconds, drawingRates_);
  }
}

bool Stage::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!key.isAutoRepeat()) {
      postInput([name = keyName(key)] { Lifecycle::keyPressed(name); });
    }
  } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    const bool paused = event->type() == QEvent::FocusOut;
    if (std::exchange(paused_, paused) != paused) postInput([paused] { Lifecycle::paused(paused); });
  }
  return false;
}

namespace {
int building = 0;  // templates being built, the one within the other
}  // namespace

void noteBuilt(QObject& root) {
  if (building == 0 && currentStage) currentStage->noteBuilt(1 + root.findChildren<QObject*>().size());
}

NodeItem& build(QQmlComponent& component, QQuickItem& parent) {
  auto* context = component.creationContext() ? component.creationContext() : component.engine()->rootContext();
  std::unique_ptr<QObject> object;
  NodeItem* item = nullptr;
  {
    ++building;
    const auto built = qScopeGuard([] { --building; });
    object.reset(component.isReady() ? component.beginCreate(context) : nullptr);
    if (!object) fail("{}", component.errorString().trimmed().toStdString());
    item = qobject_cast<NodeItem*>(object.get());
    if (item) item->setParentItem(&parent);
    component.completeCreate();
  }
  if (!item) fail("the root of {} is not a node", component.url().toString().toStdString());

  object.release()->setParent(&parent);
  item->origin = &component;
  noteBuilt(*item);  // with what was built within it
  if (!item->isNode()) item->setProperty("name", component.url().fileName().remove(".qml"));
  return *item;
}

void bringToLife(NodeItem& root, std::shared_ptr<Component> own, bool rootMayLeave) {
  std::vector<NodeItem*> overlays;
  root.visit([&](NodeItem& item) {
    if (item.overlay && (rootMayLeave || &item != &root)) overlays.push_back(&item);
  });
  for (auto* overlay : overlays) {
    auto* above = overlay->parentItem();
    while (!above->property("stage").toBool()) above = above->parentItem();
    overlay->setParentItem(above);
    overlay->setPosition({});
    overlay->setZ(100);
  }
  Lifecycle::create(root, std::move(own));
}

Vec2 toCanvas(const QQuickItem& item, QPointF point) {
  const auto mapped = item.mapToItem(&Stage::current().canvas(), point);
  return {float(mapped.x() - kCanvas.x / 2), float(kCanvas.y / 2 - mapped.y())};
}

QPointF fromCanvas(const QQuickItem& item, Vec2 point) {
  return item.mapFromItem(&Stage::current().canvas(), {point.x + kCanvas.x / 2, kCanvas.y / 2 - point.y});
}

void layOut(QQuickItem& item) {
  for (auto* above = &item; above; above = above->parentItem()) above->ensurePolished();
}

void inPaintOrder(QQuickItem& item, const std::function<bool(QQuickItem&)>& enter,
                  const std::function<void(QQuickItem&)>& visit) {
  if (!item.isVisible() || !enter(item)) return;
  auto children = item.childItems();
  std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
  const auto front = std::ranges::find_if(children, [](auto* child) { return child->z() >= 0; });
  for (auto child = children.begin(); child != front; ++child) inPaintOrder(**child, enter, visit);
  visit(item);
  for (auto child = front; child != children.end(); ++child) inPaintOrder(**child, enter, visit);
}

std::vector<QQuickItem*> touchTargets(Vec2 point) {
  const auto under = [&](QQuickItem& item) { return item.contains(fromCanvas(item, point)); };
  std::vector<QQuickItem*> targets;
  inPaintOrder(
      Stage::current().canvas(), [&](QQuickItem& item) { return item.isEnabled() && (!item.clip() || under(item)); },
      [&](QQuickItem& item) {
        // Qt's Text accepts the mouse only to look for links, and lets it through.
        if (item.acceptedMouseButtons() && !item.inherits("QQuickText") && under(item)) targets.push_back(&item);
      });
  std::ranges::reverse(targets);
  return targets;
}

bool inSight(QQuickItem& item) {
  if (!isDrawn(item)) return false;
  const auto place = placeOf(item);
  return std::ranges::none_of(NodeItem::allCovers, [&](NodeItem* cover) {
    return isDrawn(*cover) && isDrawnOver(*cover, item) && cover->contains(cover->mapFromScene(place));
  });
}

Node scene::root() { return Node(&Stage::current().canvas()); }

Node scene::instantiate(const std::string& path, const Node& parent, std::shared_ptr<Component> own) {
  auto& stage = Stage::current();
  auto& holder = *parent.item().childHolder();
  auto* item = stage.takeBuiltAhead(path, holder);
  if (!item) {
    item = &stage.buildTemplate(path, holder);
    item->setShown(false);
    stage.drawLargePicturesAhead(*item);
  }
  bringToLife(*item, std::move(own));
  return Node(item);
}

void scene::buildAhead(const std::string& path, const Node& parent) {
  Stage::current().buildAhead(path, *parent.item().childHolder());
}

std::vector<std::string> scene::shownTexts() {
  std::vector<std::string> texts;
  int inField = 0;
  Stage::current().canvas().visit(
      [&](NodeItem& item) {
        if (qobject_cast<InputItem*>(&item)) ++inField;
        const auto* text = qobject_cast<TextItem*>(&item);
        if (text && !inField && item.isVisible()) texts.push_back(text->drawnText());
      },
      [&](NodeItem& item) {
        if (qobject_cast<InputItem*>(&item)) --inField;
      });
  return texts;
}

std::vector<Node> scene::hitTest(Vec2 point) {
  std::vector<Node> nodes;
  for (auto* target : touchTargets(point)) {
    if (auto* item = qobject_cast<NodeItem*>(target)) nodes.emplace_back(item);
  }
  return nodes;
}

}  // namespace engine
