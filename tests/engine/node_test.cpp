/*
 * Builds small scenes from inline QML and checks how their nodes are found, created, shown, laid
 * out, touched and destroyed. A test shows a template, works on it through node handles or
 * simulated touches, and steps the harness where an effect is due only with a later frame.
 * Life-cycle order is checked through one list at file scope, to which a recording component adds
 * a line per callback; tests often empty it as they read it, so that each check sees only what
 * came since the last. A component that a template names is registered before that template is
 * shown.
 */
#include <filesystem>
#include <fstream>
#include <thread>

#include <QPointer>

#include <unistd.h>

#include "core/ui/ui_manager.h"
#include "engine/private/node_item.h"
#include "engine/private/picture_library.h"
#include "engine/private/stage.h"
#include "engine/scene.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The tolerance of 0.1 on each axis takes up floating-point rounding in positions that went
// through scaling or rotation.
MATCHER_P2(At, x, y, "") { return std::abs(arg.x - x) < 0.1 && std::abs(arg.y - y) < 0.1; }

std::vector<std::string> names(const std::vector<Node>& nodes) {
  std::vector<std::string> found;
  for (const auto& node : nodes) found.push_back(node.name());
  return found;
}

// Kept at file scope because recorders write to it from callbacks, including those that run while
// a scene is being taken down.
std::vector<std::string> steps;

// What the last test's scene noted as it was taken down is not this test's.
struct Nodes : GameTest {
  // Runs after the constructor of GameTest and before the test body, so whatever is recorded while
  // that base is set up is dropped too.
  Nodes() { steps.clear(); }
};

// Writes the node's name and the callback's name for each life-cycle call, so that one list shows
// the order across several nodes. It also offers an operation that templates can call by name.
struct Recorder : Component {
  void note(const char* step) { steps.push_back(node().name() + " " + step); }
  void created() override {
    note("created");
    // The operation captures this, so it must not be called once the component is gone.
    operation("add", [this](int amount) { total += amount; });
  }
  void enabled() override {
    note("enabled");
    // Hiding from inside the callback tests re-entry: the note is made first, so the list reads
    // "shy enabled" and then "shy disabled".
    if (node().setting<bool>("shy")) node().hide();
  }
  void started() override { note("started"); }
  void disabled() override { note("disabled"); }
  void destroyed() override { note("destroyed"); }
  int total = 0;
};

// Row, Card and Label have no name here, so the search passes through them: "b" counts as a child
// of the root although a Card holds it. "inner" does not, since the named "a" stands between.
TEST_F(Nodes, ChildrenAreTheNearestNamedDescendants) {
  const auto root = show(R"(Group {
    Row { Label { text: "decoration" } Group { name: "a"; Group { name: "inner" } } }
    Card { Group { name: "b" } }
    Group { name: "a" }
  })");
  EXPECT_THAT(names(root.children()), ElementsAre("a", "b", "a"));
  // Two children are called "a"; a path takes the first of them, which is the one with "inner".
  EXPECT_EQ(root.child("a/inner").parent(), root.child(0));
  EXPECT_ANY_THROW(root.child(3));
  EXPECT_ANY_THROW(root.child("b").text());

  // Raising puts "b" after the second "a", though it was declared before it, and the new name
  // shows in the list at once.
  root.child("b").raise();
  root.child(0).setName("first");
  EXPECT_THAT(names(root.children()), ElementsAre("first", "a", "b"));
}

TEST_F(Nodes, ComponentsAreAllCreatedBeforeAnyIsEnabled) {
  registerComponent("Recorder", [] { return std::make_shared<Recorder>(); });
  const auto root = show(R"(Group {
    name: "outer"; components: "Recorder"
    Group { name: "inner"; components: "Recorder" }
    Group { name: "shy"; components: "Recorder"; property bool shy: true }
  })");
  // Creation runs from the children up and enabling from the parent down, so a parent's created()
  // finds its children's components already created, and no enabled() runs before every created()
  // is done.
  EXPECT_THAT(std::exchange(steps, {}), ElementsAre("inner created", "shy created", "outer created", "outer enabled",
                                                    "inner enabled", "shy enabled", "shy disabled"));
  // The root is already enabled, so showing it again records no second "enabled". "shy" hid itself
  // before the step and is therefore not started.
  root.show();
  harness.step();
  EXPECT_THAT(std::exchange(steps, {}), ElementsAre("outer started", "inner started"));

  // This handle is kept past the destruction of its node, to show below that using it then throws.
  const auto inner = root.child("inner");
  root.destroyChildren();
  EXPECT_EQ(root.childCount(), 0);
  // "shy" was disabled earlier, so it goes straight to destroyed, while "inner" is disabled first.
  EXPECT_THAT(steps, ElementsAre("inner disabled", "inner destroyed", "shy destroyed"));
  EXPECT_ANY_THROW(inner.show());
}

TEST_F(Nodes, AButtonsLabelGoesWithTheButton) {
  const auto root = show(R"(Group { name: "outer"; Button { name: "go"; labelName: "words"; label: "前往" } })");
  // A QPointer does not own the item and turns null when the item is deleted, so it can be asked
  // after the button is gone. The check waits for a step, which leaves room for a deletion that
  // comes later than destroy().
  const QPointer<QQuickItem> words = &root.child("go/words").item();
  root.child("go").destroy();
  harness.step();
  EXPECT_TRUE(words.isNull());
}

// What decides is whether the binding's result changes, not whether the binding runs. Going from 1
// to 2 remaining gives the same words and leaves the game's text alone; going to 0 gives other
// words, which replace it.
TEST_F(Nodes, AButtonKeepsTheLabelThatGameCodeWroteUntilItsTemplateSaysSomethingElse) {
  const auto root = show(R"(Group {
    id: outer; name: "outer"
    property int remaining: 1
    Button { name: "go"; labelName: "words"; label: outer.remaining > 0 ? "领取" : "已领取" }
  })");
  const auto words = root.child("go/words").text();
  words.set("已兑换");
  root.setLook("remaining", 2);  // the binding runs again, and says what it said before
  EXPECT_EQ(words.get(), "已兑换");
  root.setLook("remaining", 0);
  EXPECT_EQ(words.get(), "已领取");
  words.set("已兑换");
  root.setLook("remaining", 1);
  EXPECT_EQ(words.get(), "领取");

  // Game code's own word for the button is shown, even the template's last, over what it wrote on the label.
  words.set("已兑换");
  root.child("go").button().setLabel("领取");
  EXPECT_EQ(words.get(), "领取");
}

TEST_F(Nodes, ADeferredPartComesToLifeWhenGameCodeFirstLooksBelowIt) {
  registerComponent("Recorder", [] { return std::make_shared<Recorder>(); });
  const auto root = show(R"(Group {
    name: "outer"
    Column {
      Later { Group { name: "part"; components: "Recorder"; shown: false; width: 300; height: 40; Group { name: "inner"; components: "Recorder" } } }
      Group { name: "after"; width: 10; height: 10 }
    }
  })");
  // childrenBuiltSoFar() lists without building, so the deferred part is missing here and no
  // component has been created.
  EXPECT_THAT(names(root.childrenBuiltSoFar()), ElementsAre("after"));
  const auto before = root.child("after").worldPosition();  // found without building what waits
  EXPECT_THAT(std::exchange(steps, {}), IsEmpty());
  // A Later that does not say what it holds might hold any name, so a search that finds nothing
  // elsewhere has to build it. The part is hidden, so its components are created but not enabled.
  EXPECT_FALSE(root.findChild("nothing"));
  EXPECT_THAT(std::exchange(steps, {}), ElementsAre("inner created", "part created"));

  // The part takes the place where its Later was declared, before "after", although it was built
  // last.
  EXPECT_THAT(names(root.children()), ElementsAre("part", "after"));
  EXPECT_THAT(root.child("after").worldPosition(), At(before.x, before.y));  // hidden, it takes no room

  root.child("part").show();
  EXPECT_THAT(std::exchange(steps, {}), ElementsAre("part enabled", "inner enabled"));
  // Once shown, the part takes its height of 40 in the Column and pushes "after" down; y counts
  // upwards, so the position falls by 40.
  EXPECT_THAT(root.child("after").worldPosition(), At(before.x, before.y - 40));
}

TEST_F(Nodes, APartThatSaysWhatItHoldsIsBuiltOnlyWhenThatIsAskedFor) {
  const auto root = show(R"(Group {
    name: "outer"
    Later { holds: "first"; Group { name: "first" } }
    Later { holds: "second"; Group { name: "second"; Group { name: "inner" } } }
    Later { Group { name: "third" } }
  })");
  // The first name of the path is matched against what each Later says it holds, so only the
  // second one is built.
  EXPECT_TRUE(root.findChild("second/inner"));
  EXPECT_THAT(names(root.childrenBuiltSoFar()), ElementsAre("second"));
  EXPECT_TRUE(root.findChild("third"));  // one that says nothing may hold anything
  // The part called "first" stays unbuilt even by a search that fails, because its Later rules out
  // every other name.
  EXPECT_FALSE(root.findChild("nothing"));
  EXPECT_THAT(names(root.childrenBuiltSoFar()), ElementsAre("second", "third"));

  const auto wrong = show(R"(Group { name: "wrong"; Later { holds: "this"; Group { name: "that" } } })");
  // A Later whose node has another name than the one it holds throws, both when a search reaches
  // it and when all waiting parts are built.
  EXPECT_ANY_THROW(wrong.findChild("this"));
  EXPECT_ANY_THROW(wrong.buildWaitingParts());
}

// An overlay moves up to the nearest stage above it. For "dialog" that is "outer", while "inner"
// stays where it is, because "dialog" is itself a stage.
TEST_F(Nodes, ADialogInADeferredPartGoesUpToTheStageAndComesToLifeThere) {
  registerComponent("Recorder", [] { return std::make_shared<Recorder>(); });
  const auto root = show(R"(Group {
    name: "outer"
    stage: true
    Later {
      Group {
        name: "part"; shown: false
        Group { name: "dialog"; overlay: true; stage: true; shown: false; components: "Recorder"; Group { name: "inner"; overlay: true; components: "Recorder" } }
      }
    }
  })");
  std::vector<std::string> reported;
  root.whenPartsBuilt([&](const Node& part) { reported.push_back(part.name()); });
  root.buildWaitingParts();
  // The dialog has left the part by now, so it is reported on its own; a listener that walked only
  // what lies below "part" would miss it.
  EXPECT_THAT(reported, ElementsAre("part", "dialog"));
  EXPECT_THAT(std::exchange(steps, {}), ElementsAre("inner created", "dialog created"));
  EXPECT_EQ(root.child("dialog").parent().name(), "outer");
  EXPECT_EQ(root.child("dialog/inner").parent().name(), "dialog");

  // "part" is still hidden, yet the dialog is enabled, since its parent is now "outer".
  root.child("dialog").show();
  EXPECT_THAT(std::exchange(steps, {}), ElementsAre("dialog enabled", "inner enabled"));
}

TEST_F(Nodes, ADeferredOverlayLeavesItsPlaceEmpty) {
  const auto root = show(R"(Group {
    name: "outer"
    stage: true
    Column {
      Group { name: "before"; width: 10; height: 10 }
      Later { Group { name: "part"; overlay: true; shown: false; width: 300; height: 40 } }
      Group { name: "after"; width: 10; height: 10 }
    }
  })");
  // Measured while the part is still unbuilt; looking up "part" on the next line is what builds
  // it.
  const auto before = root.child("after").worldPosition();
  const auto part = root.child("part");
  EXPECT_EQ(part.parent(), root);  // on its stage
  part.show();
  // Had the part stayed in the Column, its height of 40 would have moved "after" down once it was
  // shown.
  EXPECT_THAT(root.child("after").worldPosition(), At(before.x, before.y));
}

// With no "shown: false", the part is visible from the moment it is built, so it must be out of
// the Column's layout without a later show() to settle it.
TEST_F(Nodes, ADeferredOverlayShownFromTheStartLeavesNoGapEither) {
  const auto root = show(R"(Group {
    name: "outer"
    stage: true
    Column {
      Later { Group { name: "part"; overlay: true; width: 300; height: 40 } }
      Group { name: "after"; width: 10; height: 10 }
    }
  })");
  const auto before = root.child("after").worldPosition();
  EXPECT_EQ(root.child("part").parent(), root);
  EXPECT_THAT(root.child("after").worldPosition(), At(before.x, before.y));
}

TEST_F(Nodes, ADeferredPartThatCannotBeBuiltSaysWhyEachTimeItIsReached) {
  const auto root = show(R"(Group { name: "outer"; Later { Item {} } })");
  // The second attempt checks that a failed build is not remembered as done: the search must throw
  // the same message again, not quietly find nothing.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      root.findChild("part");
      ADD_FAILURE() << "built a part that names no node";
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("a Later wraps exactly one named node"));
    }
  }
}

TEST_F(Nodes, ABoundCallSurvivesCloningAndTheRemovalOfListeners) {
  const auto recorder = std::make_shared<Recorder>();
  const auto root = show(R"(FullScreen {
    Cells { name: "cells"; Prototype { Button { name: "button"; call: "add"; argument: 3 } } }
  })",
                         recorder);
  // The clone is made before any listener is added, so the call bound in the template must have
  // come along with it.
  const auto copy = root.child("cells/button").clone().button();
  int clicks = 0;
  copy.onClick([&] { clicks += 10; });
  // Replaces the listener added above, which is why the count ends at 1 and not 11. The comparison
  // adds 1 only if the pressed button is the clone.
  copy.setOnClick([&] { clicks += Button::lastPressed() == copy; });
  // The number after # counts from zero, so this is the second button of that name. The bound call
  // adds its argument, 3, to the recorder's total.
  finger.tap("button#1");
  EXPECT_EQ(recorder->total, 3);
  EXPECT_EQ(clicks, 1);

  copy.setEnabled(false);
  finger.tap("button#1");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Nodes, PositionsCountFromTheCentreWithYUpWhateverTheLayout) {
  const auto root = show(R"(FullScreen {
    Group { name: "corner"; width: 200; height: 100; Group { name: "dot"; anchors.centerIn: parent; width: 10; height: 10 } }
    Group { name: "middle"; anchors.fill: parent }
  })");
  const auto corner = root.child("corner"), dot = corner.child("dot");
  // The screen measures 1080 by 1920, so a 200 by 100 box in its top left corner has its centre at
  // 100 - 540 = -440 and 960 - 50 = 910.
  EXPECT_THAT(corner.position(), At(-440, 910));
  dot.setPosition({10, 20});
  corner.setScale({-2, 2});
  // The offset (10, 20) is scaled by (-2, 2) to (-20, 40) and added to (-440, 910).
  EXPECT_THAT(dot.worldPosition(), At(-460, 950));
  corner.setScale(0);
  // A scale of zero puts everything on one point, so the local position cannot be worked back from
  // the place on screen.
  EXPECT_THAT(dot.position(), At(10, 20));
  corner.setScale(1);
  corner.setRotation(90);
  // A positive quarter turn is anticlockwise: (10, 20) becomes (-20, 10).
  EXPECT_THAT(dot.worldPosition(), At(-460, 920));

  dot.setParent(root.child("middle"), Node::Keep::PlaceOnScreen);
  // "middle" fills the screen and shares its centre, so the kept place on screen and the new local
  // position are the same numbers.
  EXPECT_THAT(dot.position(), At(-460, 920));
}

// Sprites place themselves, rather than by bindings: their centres follow what holds them, however it changes.
TEST_F(Nodes, ASpriteStandsByItsCentreOffTheCentreOfWhatHoldsItAsThatChanges) {
  const auto root = show(R"(Group {
    width: 300; height: 200
    SpriteNode { name: "square"; size: 40; dx: 10; dy: -20 }
    SpriteNode { name: "bar"; width: 100; height: 10 }
    Item { SpriteNode { name: "loose"; dx: 5 } }
  })");
  const auto square = root.child("square"), bar = root.child("bar"), loose = root.child("loose");
  // dy counts downwards as in QML and position() upwards, so a dy of -20 reads as 20.
  EXPECT_THAT(square.position(), At(10, 20));
  EXPECT_EQ(square.item().width(), 40);
  EXPECT_THAT(bar.position(), At(0, 0));
  EXPECT_EQ(loose.item().width(), 96);
  // The plain Item has no size, so its centre is at 0, and x is 0 + 5 - 96 / 2 = -43, with 96
  // being the width a sprite has when none is given.
  EXPECT_EQ(loose.item().x(), -43);

  root.item().setSize({500, 100});
  EXPECT_THAT(square.position(), At(10, 20));
  // Half of the new width, plus dx, less half the sprite: 250 + 10 - 20 = 240.
  EXPECT_EQ(square.item().x(), 240);
  square.item().setProperty("size", 60);
  square.item().setProperty("dy", 30);
  EXPECT_THAT(square.position(), At(10, -30));
  // The same sum downwards, with the new size and dy: 50 + 30 - 30 = 50.
  EXPECT_EQ(square.item().y(), 50);
  bar.item().setWidth(40);
  EXPECT_EQ(bar.item().x(), 230);

  auto& before = *loose.item().parentItem();
  loose.item().setParentItem(&root.item());
  // The sprite now measures from its new parent: 250 + 5 - 48 = 207, and 107 once that is 300
  // wide.
  EXPECT_EQ(loose.item().x(), 207);
  root.item().setWidth(300);
  EXPECT_EQ(loose.item().x(), 107);
  // The former parent must no longer move the sprite, so its change of width leaves x at 107.
  before.setWidth(1000);
  EXPECT_EQ(loose.item().x(), 107);
}

TEST_F(Nodes, AMaskStopsTouchesExceptInItsHole) {
  const auto root = show(R"(FullScreen {
    Button { name: "inside"; x: 100; y: 100 }
    Button { name: "outside"; x: 100; y: 400 }
    Group { name: "mask"; anchors.fill: parent; blocks: true; hole: gap; Item { id: gap; width: 400; height: 300 } }
  })");
  std::vector<std::string> clicked;
  for (const auto* name : {"inside", "outside"}) {
    root.button(name).onClick([&, name] { clicked.push_back(name); });
    // tapAt() presses a place, whatever lies there, whereas tap() by name throws when the node is
    // covered, as checked below.
    finger.tapAt(root.child(name).worldPosition());
  }
  EXPECT_THAT(clicked, ElementsAre("inside"));
  EXPECT_ANY_THROW(finger.tap("outside"));
  // The hit list runs from the topmost node down and still includes what the mask covers.
  EXPECT_THAT(names(scene::hitTest(root.child("outside").worldPosition())), ElementsAre("mask", "outside", "Fixture"));
}

TEST_F(Nodes, DraggingDropsOnWhatLiesBeneathAndIsNoClick) {
  const auto root = show(R"(FullScreen {
    Button { name: "piece"; draggable: true }
    Group { name: "slot"; y: 600; width: 200; height: 200 }
  })");
  Node dropped;
  // The listener sits on the slot, not on the piece; the event's source tells which node was
  // dropped.
  root.child("slot").on(Touch::Drop, [&](const TouchEvent& event) { dropped = event.source; });
  root.button("piece").onClick([] { FAIL(); });
  finger.drag("piece", "slot");
  EXPECT_EQ(dropped, root.child("piece"));
}

TEST_F(Nodes, AScrollViewTakesTheSwipeFromItsButtons) {
  const auto root = show(R"(FullScreen {
    ScrollView { name: "view"; y: 500; height: 500; Repeater { model: 20; Button { name: "row"; width: 1080 } } }
  })");
  const auto view = root.child("view").scrollView();
  int moves = 0, clicks = 0;
  view.onMove([&] { ++moves; });
  for (const auto& row : view.children()) row.button().onClick([&] { ++clicks; });
  finger.swipe("view", {0, 200});
  // Lets the scrolling run on after the finger lifts, before the offset and the moves are read.
  harness.wait(2s);
  EXPECT_GT(view.offset(), 100);
  EXPECT_GT(moves, 5);
  EXPECT_EQ(clicks, 0);

  finger.tap("row#19");
  EXPECT_EQ(clicks, 1);
  // The tap on the last of the twenty rows leaves the view at its very end, where the fraction is
  // 1.
  EXPECT_FLOAT_EQ(view.fraction(), 1);
}

TEST_F(Nodes, ControlsKeepTheirValuesInBounds) {
  const auto root = show(R"(FullScreen {
    Input { name: "field"; limit: 3 }
    Slider { name: "slider"; y: 300; pressable: true; maximum: 10; wholeNumbers: true }
    Bar { name: "bar"; y: 600 }
  })");
  finger.type("field", "青云宗门");
  // The limit counts characters, not bytes: three of the four are kept, though each takes three
  // bytes in UTF-8.
  EXPECT_EQ(root.child("field").input().get(), "青云宗");
  finger.tap("slider");
  // A tap lands in the middle of the slider, which is 5 of 10. It also takes the focus from the
  // field, so typing is over.
  EXPECT_EQ(root.child("slider").slider().value(), 5);
  EXPECT_FALSE(Input::typing());
  root.image("bar").setFill(7);
  EXPECT_EQ(root.image("bar").fill(), 1);
  root.image("bar").set({"no/such/picture"});
  // A picture that does not exist is reported as a single fault and does not throw.
  EXPECT_EQ(takeFaults(), 1);
}

// Covering a page pauses its motion without hiding it, and hiding the upper page resumes it; each
// change is read after a step.
TEST_F(Nodes, MotionPausesUnderAPage) {
  const auto beneath = show("Page { property bool moving: motion.seen; Motion { id: motion } }");
  harness.step();
  EXPECT_TRUE(beneath.setting<bool>("moving"));
  const auto above = show("Page {}");
  harness.step();
  EXPECT_FALSE(beneath.setting<bool>("moving"));
  above.hide();
  harness.step();
  EXPECT_TRUE(beneath.setting<bool>("moving"));
}

// A template built ahead is items alone until it is instantiated, and then it is that very tree, last in its parent.
TEST_F(Nodes, ATemplateBuiltAheadComesToLifeOnlyWhenInstantiated) {
  registerComponent("Recorder", [] { return std::make_shared<Recorder>(); });
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("dremaunt-ahead-{}", getpid());
  std::filesystem::create_directory(folder);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // anything loads it.
  std::ofstream(folder / "Ahead.qml") << "import QtQuick; import Engine; import \"qrc:/kit\";\n"
                                      << R"(Group { name: "outer"; components: "Recorder"
                                                    Group { name: "inner"; components: "Recorder" } })";
  const auto path = (folder / "Ahead").string();
  const auto layer = UIManager::instance->获取层级父物体(UI层级::默认);
  // The layer may already hold children, so the counts below are all relative to this one.
  const int before = layer.childCount();
  steps.clear();

  scene::buildAhead(path, layer);
  // buildAhead() only asks for the tree; the step that follows builds it.
  EXPECT_EQ(layer.childCount(), before);
  harness.step();
  ASSERT_EQ(layer.childCount(), before + 1);
  const auto ahead = layer.child(before);
  EXPECT_EQ(ahead.name(), "outer");
  EXPECT_FALSE(ahead.active());
  EXPECT_THAT(steps, IsEmpty());

  // Puts another node after the waiting tree, so that instantiate() has to move the tree to be
  // last again.
  show("Group { name: \"later\" }");
  steps.clear();
  const auto made = scene::instantiate(path, layer);
  EXPECT_EQ(made, ahead);
  EXPECT_EQ(layer.child(layer.childCount() - 1), made);
  EXPECT_THAT(steps, Contains("outer created"));
  EXPECT_THAT(steps, Contains("inner created"));
  harness.step();
  // The two are the tree built ahead and "later": instantiating added no further child.
  EXPECT_EQ(layer.childCount(), before + 2);

  // Wanted again but made first: built once, by the instantiation.
  scene::buildAhead(path, layer);
  scene::instantiate(path, layer);
  harness.step();
  EXPECT_EQ(layer.childCount(), before + 3);
  std::filesystem::remove_all(folder);
}

// A screen built as it opens has its large pictures drawn on other cores while it is filled, and only those that it
// shows; its small ones are drawn with its first frame. What its filling hid is let go once that frame is drawn.
TEST_F(Nodes, AFreshTemplateHasItsLargePicturesDrawnAheadForItsFirstFrame) {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("dremaunt-large-{}", getpid());
  std::filesystem::create_directory(folder);
  std::ofstream(folder / "Large.qml") << "import QtQuick; import Engine; import \"qrc:/kit\";\n"
                                      << R"(Group { name: "outer"
                                                    Picture { width: 400; height: 700; source: "scene/night" }
                                                    Picture { name: "dusk"; width: 400; height: 700; source: "scene/dusk" }
                                                    Picture { width: 400; height: 700; source: "scene/day"; shown: false }
                                                    Picture { width: 90; height: 90; source: "icon/padlock" } })";
  // Works out the pixel size a frame would ask for, since a drawing is handed over only for an
  // exact match. For example, a 1080 by 1920 drawing in a 400 by 700 box is 393.75 by 700, which
  // at one pixel per unit rounds to 394 by 700.
  const auto wanted = [](const QString& path, QSizeF size) {
    const auto ppu = Stage::current().pixelsPerUnit();
    return (pictures::naturalSize(path).scaled(size, Qt::KeepAspectRatio) * ppu).toSize().expandedTo({1, 1});
  };
  const auto screen =
      scene::instantiate((folder / "Large").string(), UIManager::instance->获取层级父物体(UI层级::默认));

  // These checks come before any frame is drawn, since a frame would take the drawings for itself.
  EXPECT_TRUE(pictures::takeDrawnAhead("scene/night", wanted("scene/night", {400, 700}), {}));  // as the frame would
  EXPECT_FALSE(pictures::takeDrawnAhead("scene/day", wanted("scene/day", {400, 700}), {}));
  EXPECT_FALSE(pictures::takeDrawnAhead("icon/padlock", wanted("icon/padlock", {90, 90}), {}));
  // Hidden after its drawing was ordered, so no frame will come to take the picture and it has to
  // be let go instead.
  screen.descendant("dusk").hide();
  const pictures::Wanted dusk{"scene/dusk", wanted("scene/dusk", {400, 700}), {}};
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // time enough to draw it
  harness.stepDrawing();
  EXPECT_TRUE(pictures::isDrawnAhead(dusk));  // for a frame that was on its way as the screen was built
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The number of frames until the release is not fixed, so the loop draws until it happens, with
  // a limit of twenty seconds so that a failure ends.
  while (pictures::isDrawnAhead(dusk) && std::chrono::steady_clock::now() < giveUp) {
    harness.stepDrawing();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(pictures::isDrawnAhead(dusk));
  std::filesystem::remove_all(folder);
}

}  // namespace
