#include <map>

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QImage>
#include <QWindow>

#include "core/ui/older/countdown_timer.h"
#include "engine/memory.h"
#include "engine/private/drawn_images.h"
#include "engine/private/node_item.h"
#include "engine/private/stage.h"
#include "engine/private/turns.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct Listener : Component {
  void paused(bool paused) override { heard.emplace_back(paused ? "pause" : "resume"); }
  void keyPressed(std::string_view key) override { heard.emplace_back(key); }
  std::vector<std::string> heard;
};

class Window : public GameTest {
 protected:
  static void send(QEvent&& event) { QCoreApplication::sendEvent(QGuiApplication::allWindows().at(0), &event); }
  void setFocus(bool focused) {
    send(QFocusEvent(focused ? QEvent::FocusIn : QEvent::FocusOut));
    harness.step();
  }
};

TEST_F(Window, LosingAndRegainingFocusPausesAndResumesOnce) {
  const auto listener = std::make_shared<Listener>();
  show("Group {}", listener);
  for (const bool focused : {true, false, false, true, true}) setFocus(focused);
  EXPECT_THAT(listener->heard, ElementsAre("pause", "resume"));
}

TEST_F(Window, KeysReachShownComponentsFromTheFrameAndDoNotRepeat) {
  const auto listener = std::make_shared<Listener>();
  const auto node = show("Group {}", listener);
  for (const auto* key : {"t", "Esc", "Return"}) harness.key(key);
  send(QKeyEvent(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, "t", /*autorep=*/true));
  EXPECT_THAT(listener->heard, ElementsAre());
  harness.step();
  node.hide();
  finger.key("A");
  EXPECT_THAT(listener->heard, ElementsAre("T", "Esc", "Return"));
}

// The keypad's digits have names of their own; the other keys are named as they always were.
TEST_F(Window, KeypadDigitsAreToldFromTheMainDigits) {
  const auto listener = std::make_shared<Listener>();
  show("Group {}", listener);
  for (const auto* key : {"1", "Num+1", "Num+0", "9", "F12"}) harness.key(key);
  send(QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier));
  harness.step();
  EXPECT_THAT(listener->heard, ElementsAre("1", "Num+1", "Num+0", "9", "F12", "Enter"));
}

TEST_F(Window, ATimerCountsEachSecondOfAPauseOnce) {
  const auto timer = [&] { return show(R"(Label { components: "AntTimer"; property int leftMinute: 100 })"); };
  harness.wait(20s);
  const auto before = timer();
  setFocus(false);
  const auto during = timer();
  harness.wait(5.5s);
  setFocus(true);
  EXPECT_NEAR(before.get<AntTimer>().leftMinute, 95, 1);
  EXPECT_EQ(during.get<AntTimer>().leftMinute, 95);

  time::setScale(0);  // As on a device that gives a paused game no frames.
  setFocus(false);
  harness.wait(10s);
  setFocus(true);
  EXPECT_EQ(during.get<AntTimer>().leftMinute, 85);
}

// Game code colours its texts for a dark ground, so the text control keeps dark colours readable there.
TEST_F(Window, DarkTextIsLightenedOnTheDarkGroundAndKeepsItsHue) {
  const auto root = show(R"(FullScreen {
    Rectangle { anchors.fill: parent; color: "black" }
    Column { y: 200; Repeater { model: 4; Label { name: "line"; size: 120 } } }
  })");
  const std::vector<std::string> written{"#000000", "#808080", "#000080", "#ffff00"};
  const auto lines = root.children();
  ASSERT_EQ(lines.size(), written.size());
  for (int i = 0; i < 4; ++i) lines.at(i).text().set("<color={}>■■■</color>", written.at(i));
  harness.step();
  const auto shot = picture();

  // The commonest colour in each line's box, other than the ground.
  std::vector<QColor> drawn;
  for (int i = 0; i < 4; ++i) {
    const auto centre = lines.at(i).worldPosition(), half = lines.at(i).size() * 0.5f;
    std::map<QRgb, int> counts;
    for (float x = centre.x - half.x; x < centre.x + half.x; x += 2) {
      for (float y = centre.y - half.y; y < centre.y + half.y; y += 2) {
        const auto pixel = shot.pixel(QPoint((x + 540) / 2, (960 - y) / 2)) & RGB_MASK;
        if (pixel != 0) ++counts[pixel];
      }
    }
    ASSERT_FALSE(counts.empty()) << written.at(i);
    drawn.push_back(std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first);
  }
  EXPECT_EQ(drawn.at(0), QColor("#f6ecd4"));  // black as paper
  EXPECT_EQ(drawn.at(1), QColor("#b9b59c"));  // grey as muted
  EXPECT_NEAR(drawn.at(2).hsvHueF(), QColor("#000080").hsvHueF(), 0.02);
  EXPECT_GT(drawn.at(2).lightnessF(), 0.6);
  EXPECT_EQ(drawn.at(3), QColor("#ffff00"));  // bright enough already
}

// Whether anything but the black ground was drawn in the middle of the node's box.
bool inked(const QImage& shot, const Node& node) {
  const auto centre = node.worldPosition(), half = node.size() * 0.4f;
  for (float x = centre.x - half.x; x < centre.x + half.x; x += 2) {
    for (float y = centre.y - half.y; y < centre.y + half.y; y += 2) {
      if ((shot.pixel(QPoint((x + 540) / 2, (960 - y) / 2)) & RGB_MASK) != 0) return true;
    }
  }
  return false;
}

// How much of the upper and the lower half of the node's box is drawn in that colour.
std::pair<int, int> drawnIn(const QImage& shot, const Node& node, QColor colour) {
  std::pair<int, int> found;
  const auto centre = node.worldPosition(), half = node.size() * 0.5f;
  for (float x = centre.x - half.x; x < centre.x + half.x; x += 2) {
    for (float y = centre.y - half.y; y < centre.y + half.y; y += 2) {
      if (QColor(shot.pixel(QPoint((x + 540) / 2, (960 - y) / 2))) == colour)
        ++(y > centre.y ? found.first : found.second);
    }
  }
  return found;
}

// A coloured run is most often a name, which a break would cut in two.
TEST_F(Window, AWrappedTextKeepsAShortColouredRunOnOneLine) {
  const auto root = show(R"(FullScreen {
    Rectangle { anchors.fill: parent; color: "black" }
    Label { name: "name"; x: 100; y: 200; width: 500; size: 60; wrap: true; text: "一二三四五六七<color=#ffff00>无锋剑</color>" }
    Label { name: "long"; x: 100; y: 600; width: 500; size: 60; wrap: true; text: "一二<color=#ffff00>三四五六七八九十百千</color>" }
  })");
  harness.step();
  const auto shot = picture();

  const auto [nameAbove, nameBelow] = drawnIn(shot, root.child("name"), QColor("#ffff00"));
  EXPECT_EQ(nameAbove, 0);
  EXPECT_GT(nameBelow, 0);
  // A run too long for that goes on where the line has room, and breaks as any text does.
  const auto [longAbove, longBelow] = drawnIn(shot, root.child("long"), QColor("#ffff00"));
  EXPECT_GT(longAbove, longBelow);
  EXPECT_GT(longBelow, 0);
}

TEST_F(Window, WhatComesIntoViewIsDrawnInTheFrameThatShowsIt) {
  const auto root = show(R"(FullScreen {
    Rectangle { anchors.fill: parent; color: "black" }
    ScrollView {
      name: "view"; y: 200; height: 400
      Repeater { model: 30; Label { name: "line"; text: "■■■■■■"; size: 80; height: 100 } }
    }
  })");
  const auto lines = root.child("view").children();
  ASSERT_EQ(lines.size(), 30U);
  EXPECT_TRUE(inked(picture(), lines.at(0)));

  // Scrolled to.
  harness.scrollIntoView(lines.at(20));
  harness.step();
  EXPECT_TRUE(inked(picture(), lines.at(20)));

  // Brought up by the lines above it going.
  harness.scrollIntoView(lines.at(0));
  for (int i = 0; i < 25; ++i) lines.at(i).hide();
  harness.step();
  EXPECT_TRUE(inked(picture(), lines.at(26)));

  // Given a new text while out of view, and then scrolled to.
  for (int i = 0; i < 25; ++i) lines.at(i).show();
  harness.step();
  lines.at(29).text().set("■■");
  harness.step();
  harness.scrollIntoView(lines.at(29));
  harness.step();
  EXPECT_TRUE(inked(picture(), lines.at(29)));
}

TEST_F(Window, AFieldTakesAPasteAsItTakesTyping) {
  const auto root = show(R"(FullScreen { Input { name: "account"; allowed: "0-9"; limit: 5; masked: true } })");
  int changes = 0;
  root.child("account").input().onChange([&] { ++changes; });
  QGuiApplication::clipboard()->setText("13a9 00\n2277");
  finger.tap("account");
  finger.key("Ctrl+V");
  EXPECT_EQ(root.child("account").input().get(), "13900");
  EXPECT_EQ(changes, 1);
}

TEST_F(Window, ABoxFadesAsATwoStopGradientDoes) {
  show(R"(FullScreen {
    Rectangle { anchors.fill: parent; color: "black" }
    Box { x: 100; y: 100; width: 300; height: 300; radius: 40; border { width: 6; color: "gold" }
          gradient: Gradient { GradientStop { position: 0; color: "#b5432f" } GradientStop { position: 1; color: "#1f2f2e" } } }
    Box { x: 500; y: 100; width: 300; height: 300; radius: 40; border { width: 6; color: "gold" }
          color: "#b5432f"; fadeTo: "#1f2f2e" }
  })");
  harness.step();
  const auto shot = picture();
  ASSERT_EQ(shot.size(), QSize(540, 960));
  const auto gradient = shot.copy(50, 50, 150, 150), faded = shot.copy(250, 50, 150, 150);
  EXPECT_NE(gradient.pixel(75, 10), gradient.pixel(75, 140));  // it fades
  EXPECT_EQ(gradient, faded);
}

TEST_F(Window, TheBoxesOfManyScreensLeaveTheLatestPicturesDrawn) {
  int drawn = 0;
  const auto picture = [&] {
    ++drawn;
    return blankImage({400, 400});
  };
  sharedImage("a picture", picture);
  for (int box = 0; box < 100; ++box) {
    sharedImage(
        QString("box %1").arg(box),
        [] {
          return blankImage({500, 700});
        },
        Drawn::box);
  }
  sharedImage("a picture", picture);
  EXPECT_EQ(drawn, 1);
  for (int other = 0; other < 100; ++other)
    sharedImage(QString("picture %1").arg(other), [] { return blankImage({400, 400}); });
  sharedImage("a picture", picture);
  EXPECT_EQ(drawn, 2);  // pictures are not kept for ever
}

// A landscape outlasts any number of other pictures, and takes its room from theirs; until the window changes size.
// Asked for as an ordinary picture, or drawn as one before, it is the same drawing.
TEST_F(Window, ALastingPictureIsDrawnOnceAndLeavesLessRoomForTheRest) {
  std::map<QString, int> drawn;
  const auto draw = [&](const QString& key, Drawn kind, QSize pixels = {400, 400}) {
    sharedImage(
        key,
        [&, key, pixels] {
          ++drawn[key];
          return blankImage(pixels);
        },
        kind);
  };
  const auto others = [&](int from, int count) {
    for (int other = from; other < from + count; ++other) draw(QString("other %1").arg(other), Drawn::picture);
  };
  const QSize window{540, 960};
  fitImageCaches({600, 1000});
  fitImageCaches(window);  // room for four windows of pictures: twelve of the others
  draw("day", Drawn::picture, window);
  draw("day", Drawn::lasting, window);
  others(0, 100);
  draw("day", Drawn::lasting, window);
  draw("day", Drawn::picture, window);
  EXPECT_EQ(drawn["day"], 1);

  // Whether a picture just drawn is still drawn once that many others have been drawn after it.
  int next = 100;
  const auto keptAfter = [&](int count) {
    draw("first", Drawn::picture);
    others(next, count);
    next += count;
    return isDrawn("first");
  };
  // Three windows are left for the rest, nine of the others.
  EXPECT_TRUE(keptAfter(8));
  EXPECT_FALSE(keptAfter(9));
  // Three landscapes leave the rest half of the room, six of the others; a fourth pushes out the one least used.
  draw("dusk", Drawn::lasting, window);
  draw("night", Drawn::lasting, window);
  EXPECT_TRUE(keptAfter(5));
  EXPECT_FALSE(keptAfter(6));
  draw("day", Drawn::lasting, window);
  draw("dawn", Drawn::lasting, window);
  draw("day", Drawn::lasting, window);
  EXPECT_EQ(drawn["day"], 1);
  EXPECT_FALSE(isDrawn("dusk", Drawn::lasting));

  fitImageCaches({600, 1000});
  EXPECT_FALSE(isDrawn("day", Drawn::lasting));
  const auto& shown = Stage::current().window();
  fitImageCaches(shown.size() * shown.effectiveDevicePixelRatio());
}

// Texts that say the same in the same look share one drawing, so that a screen shown again finds its texts drawn.
TEST_F(Window, ATextIsDrawnAnewForEachChangeOfWhatItSaysOrHowAndAsBeforeWhenChangedBack) {
  const auto root = show(R"(FullScreen {
    Rectangle { anchors.fill: parent; color: "black" }
    Label { name: "a"; x: 100; y: 200; width: 700; height: 200; size: 60; text: "江湖<color=#400000>夜雨</color>" }
    Label { name: "b"; x: 100; y: 500; width: 700; height: 200; size: 60; text: "江湖<color=#400000>夜雨</color>" }
  })");
  auto& label = root.child("a").item();
  const auto shown = [&](int top) {
    harness.step();
    return picture().copy(50, top / 2, 350, 100);
  };
  const auto first = shown(200);
  EXPECT_EQ(shown(500), first);

  const std::vector<std::pair<const char*, QVariant>> changes{
      {"text", "江湖夜雨十年灯"},
      {"size", 48},
      {"bold", true},
      {"wrap", true},
      {"literal", true},
      {"onDark", false},
      {"rimmed", true},
      {"align", int(Qt::AlignRight)},
      {"color", QColor("#3cb371")},
      {"from", QColor("#ffd700")},
      {"width", 150},
      {"height", 100},
      {"centred", true},
  };
  for (const auto& [property, value] : changes) {
    const auto before = label.property(property);
    label.setProperty(property, value);
    EXPECT_NE(shown(200), first) << property;
    label.setProperty(property, before);
    EXPECT_EQ(shown(200), first) << property;
  }
}

// A battle's numbers are drawn while the wait before them lasts, so that the frame that shows one draws nothing.
TEST_F(Window, WhatATextIsToSayIsDrawnAheadAndTakenWhenItSaysItOrForgottenIfItNeverDoes) {
  const auto root = show(R"(FullScreen {
    Label { name: "grown"; y: 200; size: 104; rimmed: true; from: "#fff2a0"; to: "#ff9a2e" }
    Label { name: "boxed"; y: -200; width: 300; height: 200; size: 60; wrap: true }
    Label { name: "wrapped"; y: -500; width: 300; size: 60; wrap: true }
  })");
  const auto file = fmt::format("{}/dremaunt-ahead-{}.png", testing::TempDir(), getpid());
  const auto drawFrame = [&] {
    harness.step();
    harness.shot(file);
    std::remove(file.c_str());
  };
  drawFrame();
  for (const auto* name : {"grown", "boxed", "wrapped"}) {
    const auto text = root.text(name);
    const std::string said = fmt::format("{} 一十二万三千四百五十六", name);
    text.drawAhead(said);
    text.drawAhead(said);  // once is enough
    EXPECT_EQ(drawingsAhead(), 1U) << name;
    text.set(said);
    drawFrame();
    EXPECT_EQ(drawingsAhead(), 0U) << name;  // taken: what it was drawn for is what the frame drew
  }

  root.text("grown").drawAhead("- 999");
  harness.wait(9.5s);
  EXPECT_EQ(drawingsAhead(), 1U);
  harness.wait(1s);
  EXPECT_EQ(drawingsAhead(), 0U);
}

// What is drawn ahead is what the first to ask for it gets, drawn then if its turn has not come; what they were drawn
// for being over forgets them all.
TEST_F(Window, ADrawingMadeAheadIsTheOneThatIsShown) {
  std::vector<std::string> drawn;
  const auto drawing = [&](const std::string& name, QColor color) {
    return [&drawn, name, color] {
      drawn.push_back(name);
      auto image = blankImage({8, 8});
      image.fill(color);
      return Placed{image, QRectF(0, 0, 8, 8)};
    };
  };
  drawAhead("ahead: first", drawing("first", Qt::red), Drawn::text, 256);
  finishDrawingAhead();
  drawAhead("ahead: second", drawing("second", Qt::green), Drawn::text, 256);
  drawAhead("ahead: third", drawing("third", Qt::blue), Drawn::text, 256);
  EXPECT_THAT(drawn, ElementsAre("first"));

  const auto asked = [](const char* key) {
    return sharedPlaced(
        key,
        [] {
          ADD_FAILURE() << "drawn as it was asked for";
          return Placed{};
        },
        Drawn::text);
  };
  EXPECT_EQ(asked("ahead: second").image.pixelColor(4, 4), QColor(Qt::green));
  const auto first = asked("ahead: first");
  EXPECT_EQ(first.image.pixelColor(4, 4), QColor(Qt::red));
  EXPECT_EQ(first.area, QRectF(0, 0, 8, 8));
  EXPECT_THAT(drawn, ElementsAre("first", "second"));
  EXPECT_EQ(drawingsAhead(), 1U);
  drawAhead("ahead: first", drawing("again", Qt::red), Drawn::text, 256);  // it is kept drawn already
  EXPECT_EQ(drawingsAhead(), 1U);

  forgetDrawingsAhead();
  EXPECT_EQ(drawingsAhead(), 0U);
  finishDrawingAhead();
  EXPECT_THAT(drawn, ElementsAre("first", "second"));
}

// The time that a frame leaves over draws what waits, in the order asked, as far as it goes by what drawings of their
// kind and size have taken: one that would not fit waits, and what comes after it and fits is drawn. A drawing slower
// than expected teaches it to expect more of its kind at once, a quicker one less by a little.
TEST_F(Window, WhatIsDrawnAheadInATurnIsWhatItsSpareTimeHolds) {
  double now = 0;
  DrawingRates rates;
  std::vector<std::string> drawn;
  const auto taking = [&](const std::string& name, double milliseconds) {
    return [&, name, milliseconds] {
      drawn.push_back(name);
      now += milliseconds;
      return Placed{blankImage({8, 8}), {}};
    };
  };
  const auto clock = [&] { return now; };
  drawAhead("spare: a", taking("a", 1), Drawn::text, 100'000);
  drawAhead("spare: b", taking("b", 2), Drawn::text, 200'000);
  drawAhead("spare: c", taking("c", 1), Drawn::text, 100'000);
  drawAheadWithin(2.5, clock, rates);
  EXPECT_THAT(drawn, ElementsAre("a", "c"));
  drawAheadWithin(1.5, clock, rates);
  EXPECT_THAT(drawn, ElementsAre("a", "c"));
  drawAheadWithin(2, clock, rates);
  EXPECT_THAT(drawn, ElementsAre("a", "c", "b"));
  EXPECT_DOUBLE_EQ(rates.text, 1e-5);

  drawAhead("spare: slow", taking("slow", 4), Drawn::text, 100'000);
  drawAhead("spare: d", taking("d", 1), Drawn::text, 100'000);
  drawAheadWithin(4, clock, rates);
  EXPECT_THAT(drawn, ElementsAre("a", "c", "b", "slow"));
  drawAheadWithin(2, clock, rates);  // it now expects 2.5 ms of a text of 100 kB
  EXPECT_EQ(drawn.size(), 4U);
  drawAheadWithin(2.6, clock, rates);
  EXPECT_EQ(drawn.back(), "d");
  EXPECT_DOUBLE_EQ(rates.text, 2.5e-5 - 1.5e-5 / 8);  // and, after one of 1 ms, a little less

  // Pictures are timed apart: one of 100 kB is still expected to take 0.4 ms.
  drawAhead("spare: picture", taking("picture", 0.4), Drawn::picture, 100'000);
  drawAheadWithin(0.5, clock, rates);
  EXPECT_EQ(drawn.back(), "picture");
  forgetDrawingsAhead();
}

// A tinted picture's drawing asks for the picture untinted, which may be waiting to be drawn ahead too: it is drawn
// then, once, and whatever else waits is drawn as itself, however the list is drawn.
TEST_F(Window, ADrawingAheadThatAsksForAnotherWaitingLeavesTheRestAsTheyWere) {
  DrawingRates rates;
  const std::vector<std::function<void()>> ways = {
      [] { finishDrawingAhead(); },
      [&] {
        drawAheadWithin(
            1e9, [] { return 0.0; }, rates);
      },
      [] {},  // each drawn as it is asked for
  };
  for (std::size_t way = 0; way < ways.size(); ++way) {
    SCOPED_TRACE(way);
    std::vector<std::string> drawn;
    const auto filled = [&](const std::string& name, QColor color) {
      return [&drawn, name, color] {
        drawn.push_back(name);
        auto image = blankImage({8, 8});
        image.fill(color);
        return Placed{image, {}};
      };
    };
    const auto asked = [](const QString& key) {
      return sharedPlaced(
                 key,
                 [] {
                   return Placed{blankImage({8, 8}), {}};
                 },
                 Drawn::picture)
          .image.pixelColor(4, 4);
    };
    const QString plain = QString("plain %1").arg(way), tinted = QString("tinted %1").arg(way),
                  other = QString("other %1").arg(way);
    drawAhead(
        tinted,
        [&] {
          drawn.push_back("tinted");
          auto image = sharedPlaced(plain, filled("plain again", Qt::red), Drawn::picture).image;
          image.fill(Qt::green);
          return Placed{image, {}};
        },
        Drawn::picture, 256);
    drawAhead(plain, filled("plain", Qt::red), Drawn::picture, 256);
    drawAhead(other, filled("other", Qt::blue), Drawn::picture, 256);
    ways[way]();
    EXPECT_EQ(asked(tinted), QColor(Qt::green));
    EXPECT_EQ(asked(other), QColor(Qt::blue));
    EXPECT_EQ(asked(plain), QColor(Qt::red));
    EXPECT_THAT(drawn, ElementsAre("tinted", "plain", "other"));
    EXPECT_EQ(drawingsAhead(), 0U);
  }
}

TEST_F(Window, AButtonSinksWhilePressedAndRisesAfter) {
  const auto root = show(R"(FullScreen { Button { name: "ok"; x: 300; y: 600; label: "确定" } })");
  const auto button = root.child("ok");
  const auto scale = [&] { return button.setting<float>("scale"); };
  EXPECT_EQ(scale(), 1);
  harness.press(button.worldPosition());
  harness.wait(0.2s);
  EXPECT_NEAR(scale(), 0.94, 1e-6);
  harness.release(button.worldPosition());
  harness.wait(0.2s);
  EXPECT_NEAR(scale(), 1, 1e-6);
}

// Collecting the script heap takes tens of milliseconds once many screens are kept: it waits for enough to be built,
// and then for a moment when nothing is drawn and no input waits.
TEST_F(Window, TheScriptHeapIsCollectedOnlyAtAStillMomentAndOnlyOnceEnoughWasBuilt) {
  harness.wait(0.1s);
  const int settled = harness.stillCollections();
  show("FullScreen { Item {} Item {} }");
  harness.wait(0.1s);
  EXPECT_EQ(harness.stillCollections(), settled);  // too little was built

  std::string many = "FullScreen {";
  for (int item = 0; item < 20000; ++item) many += " Item {}";
  show(many + " }");
  for (int frame = 0; frame < 10; ++frame) harness.stepDrawing();
  EXPECT_EQ(harness.stillCollections(), settled);  // something is drawn in every frame
  harness.step();
  harness.step();
  postInput([] {});
  harness.step();
  EXPECT_EQ(harness.stillCollections(), settled);  // input waits
  harness.step();
  EXPECT_EQ(harness.stillCollections(), settled + 1);
  harness.wait(0.1s);
  EXPECT_EQ(harness.stillCollections(), settled + 1);  // nothing more was built

  // As after a battle, which builds little but leaves much to collect.
  harness.stepDrawing();
  collectScriptHeapWhenStill();
  harness.step();
  EXPECT_EQ(harness.stillCollections(), settled + 1);  // something was just drawn
  harness.wait(0.1s);
  EXPECT_EQ(harness.stillCollections(), settled + 2);
}

}  // namespace
