/*
 * Checks the picture library: the manifest's rows, the measuring and rendering of pictures, and
 * drawing them ahead on other threads. A picture drawn ahead waits in the library until a request
 * with the same path, size and look takes it, so those tests order the drawing first and then ask
 * for it. The fixture provides the Qt application that rendering text needs.
 */
#include <QDirIterator>
#include <QGuiApplication>
#include <QSet>
#include <QSvgRenderer>

#include <gmock/gmock.h>

#include "engine/log.h"
#include "engine/private/picture_library.h"
#include "engine/private/picture_manifest.h"

namespace engine::pictures {
namespace {

// Drawing text needs Qt's font database, which lives in the application object.
class Pictures : public testing::Test {
  void SetUp() override {
    // Qt allows one application object at a time, so one that already exists is used as it is.
    if (qApp) return;
    // Qt reads this variable as the application is constructed, so it must be set first; the
    // offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_.emplace(argc_, argv_);
  }

  // QGuiApplication keeps referring to argc and argv for as long as it lives. They are declared
  // before it and so are destroyed after it.
  int argc_ = 1;
  char name_[6] = "tests";
  char* argv_[2] = {name_, nullptr};
  std::optional<QGuiApplication> application_;
};

// The smallest box around everything that is drawn.
QRect inkOf(const QImage& image) {
  // Starts as a null rectangle, which adds nothing to a union; an image with no ink gives an empty
  // result.
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Alpha of 32 or less is left out, so that faint smoothed edges do not widen the box.
      if (qAlpha(image.pixel(x, y)) > 32) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

TEST_F(Pictures, EveryRowIsSoundAndDrawsSomething) {
  const int faults = faultCount();
  ASSERT_FALSE(manifest().isEmpty());
  EXPECT_EQ(faultCount(), faults) << lastFault();
  for (const QString& path : manifest().keys()) {
    EXPECT_FALSE(naturalSize(path).isEmpty()) << path.toStdString();
    // The comparison works both ways: the one blank picture must draw nothing, and every other one
    // must draw something.
    EXPECT_EQ(inkOf(render(path, {48, 48})).isEmpty(), path == "图集/空白") << path.toStdString();
  }
}

TEST_F(Pictures, NoTwoBeastsShareAnIcon) {
  QSet<QString> used;
  for (const auto& [path, recipe] : manifest().asKeyValueRange()) {
    if (!path.startsWith("pic/怪物/")) continue;
    EXPECT_FALSE(used.contains(recipe.file)) << path.toStdString();
    used.insert(recipe.file);
  }
  // Guards against a loop that matched no rows, which would pass without checking anything.
  EXPECT_GT(used.size(), 131);
}

TEST_F(Pictures, AnIconKeepsItsShapeInAWideBoxAndASealFillsIt) {
  const QRect icon = inkOf(render("icon/plain-circle", {300, 100}));
  EXPECT_NEAR(icon.width(), icon.height(), 2);
  // The box is 300 wide, so a centred icon has its middle at 150; the 2 allows for smoothing and
  // rounding.
  EXPECT_NEAR(icon.center().x(), 150, 2);
  EXPECT_EQ(render("icon/plain-circle", {64, 64}).pixelColor(32, 32), colourNamed("paper"));
  EXPECT_EQ(inkOf(render("图集/品质框图/0", {300, 100})), QRect(0, 0, 300, 100));
}

TEST_F(Pictures, AFileIsFoundByItsPathAndAnUnknownPathIsMissing) {
  EXPECT_EQ(naturalSize("art/scene/day"), QSizeF(1080, 1920));
  for (const char* path : {"", "pic/道具图/275", "icon/no-such-icon"}) {
    EXPECT_FALSE(has(path)) << path;
    EXPECT_TRUE(naturalSize(path).isEmpty()) << path;
    EXPECT_TRUE(render(path, {8, 8}).isNull()) << path;
  }
}

// The size is read from the drawing's first element alone; the whole drawing must agree with it.
TEST_F(Pictures, EveryDrawingIsMeasuredAsWhenItIsReadWhole) {
  int drawings = 0;
  for (QDirIterator file(":/art", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
    const QString path = file.next();
    // Turns ":/art/scene/day.svg" into "art/scene/day" by dropping the two leading characters and
    // the four of the suffix.
    const QString name = path.mid(2).chopped(4);
    EXPECT_EQ(naturalSize(name), QSvgRenderer(path).viewBoxF().size()) << name.toStdString();
    ++drawings;
  }
  EXPECT_GT(drawings, 40);
}

// A picture drawn on another thread is the one that would have been drawn then; one for another size is not taken.
TEST_F(Pictures, APictureDrawnAheadIsTheSameAsOneDrawnWhenAsked) {
  // The last argument scales the size: 108 by 192 at 0.5 is the 54 by 96 rendered below.
  drawAhead("art/scene/dusk", {108, 192}, 0.5);
  drawAhead("icon/plain-circle", {40, 40}, 1);
  const QImage ahead = render("art/scene/dusk", {54, 96});
  // The first render used up the waiting picture, so this one is drawn afresh and the two can be
  // compared.
  EXPECT_EQ(ahead, render("art/scene/dusk", {54, 96}));
  EXPECT_FALSE(ahead.isNull());

  const QImage other = render("icon/plain-circle", {20, 20});
  EXPECT_EQ(other.size(), QSize(20, 20));
  EXPECT_EQ(other, render("icon/plain-circle", {20, 20}));
  EXPECT_EQ(render("icon/plain-circle", {40, 40}).size(), QSize(40, 40));
}

// A picture drawn ahead in a look, such as a tint, is made over there too, and taken in that look alone, once.
TEST_F(Pictures, APictureDrawnAheadInALookIsTakenInThatLookOnly) {
  const QString path = "icon/plain-circle";
  const auto red = [](QImage image) {
    image.fill(Qt::red);
    return image;
  };
  // The look fills the whole image, so the corner pixel, which the circle leaves bare, tells
  // whether it was applied.
  drawAhead(path, {40, 40}, "red", red);
  // Asking for another look must leave the red picture waiting, as the later take relies on it.
  EXPECT_EQ(takeDrawnAhead(path, {40, 40}, "blue"), std::nullopt);
  EXPECT_NE(render(path, {40, 40}).pixelColor(0, 0), QColor(Qt::red));
  const auto taken = takeDrawnAhead(path, {40, 40}, "red");
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(takeDrawnAhead(path, {40, 40}, "red"), std::nullopt);
}

TEST_F(Pictures, AFaultyRowIsReportedAndTheOthersAreKept) {
  Manifest rows;
  const QStringList faults = readManifest(
      "# a comment\n"
      "good\tfox\t#102030\tseal gold\t# another\n"
      "good\tcat\n"
      "icon\tno-such-icon\n"
      "tint\tfox\tplaid\n"
      "ground\tfox\t-\tblob gold\n"
      "spaces fox\n",
      rows);
  // The five are the repeated "good", the unknown icon, the unknown colour, the unknown ground and
  // the row without tabs. The comments count as none.
  EXPECT_EQ(faults.size(), 5);
  ASSERT_EQ(rows.keys(), QStringList{"good"});
  const Recipe good = rows.value("good");
  // The first "good" row wins over the repeated one, which named the cat.
  EXPECT_EQ(good.file, iconFile("fox"));
  EXPECT_EQ(good.tint, QColor(0x10, 0x20, 0x30));
  EXPECT_EQ(good.ground, Ground::Seal);
  EXPECT_TRUE(good.mark.isEmpty());
}

}  // namespace
}  // namespace engine::pictures
