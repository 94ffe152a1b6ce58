/*
 * Turns a picture's path into an image: findRecipe() settles what the picture is made of,
 * measuredSize() gives its size in canvas units, and drawn() paints ground, figure and mark, in
 * that order. render() first looks for the picture among those that drawAhead() started on other
 * threads, and paints it on the spot when there is none. What is drawn ahead waits in aheadOfTime,
 * which is touched only while aheadGuard is held; drawn() itself runs without that lock. Taking a
 * picture removes it from there, so a second render at the same size paints anew.
 */
#include "engine/private/picture_library.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "engine/picture.h"
#include "engine/private/picture_grounds.h"
#include "engine/private/picture_manifest.h"
#include "engine/private/stage.h"

namespace engine {

Picture findPicture(std::string path) {
  return pictures::has(QString::fromStdString(path)) ? Picture{std::move(path)} : Picture{};
}

void drawAhead(const std::string& path, Vec2 size) {
  // The stage's scale turns canvas units into pixels, so a stage must exist: Stage::current()
  // fails without one.
  pictures::drawAhead(QString::fromStdString(path), {size.x, size.y}, Stage::current().pixelsPerUnit());
}

namespace pictures {
namespace {

// In canvas units, for each character of a text that has no ground: two characters measure 192 by
// 96.
constexpr qreal characterSize = 96;

// The tint shows only in an SVG that uses currentColor; a PNG is painted as it is.
Recipe plainFile(const QString& file) { return {.file = file, .tint = colourNamed("paper")}; }

// A file at the path itself wins over a manifest row, and a PNG over an SVG. Only then is the
// icon/ prefix tried: icon/sword leads to :/icons/sword.svg.
std::optional<Recipe> findRecipe(const QString& path) {
  for (const char* suffix : {".png", ".svg"}) {
    if (const QString file = ":/" + path + suffix; QFile::exists(file)) return plainFile(file);
  }
  if (const auto row = manifest().constFind(path); row != manifest().cend()) return *row;
  if (path.startsWith("icon/")) {
    if (const QString file = iconFile(path.mid(5)); QFile::exists(file)) return plainFile(file);
  }
  return std::nullopt;
}

bool isIcon(const QString& file) { return file.startsWith(":/icons/"); }

QImage blankImage(QSize pixels) {
  // A new QImage has undefined pixels, so it must be cleared before anything is blended onto it.
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// As large as fits, centred on its ink. An outline scales smoothly, where a hinted font would jump.
void paintText(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour) {
  QFont font("LXGW WenKai");
  // Only a working size, since the outline is scaled to the box afterwards.
  font.setPixelSize(100);
  font.setBold(true);
  QPainterPath outline;
  // With the default odd-even rule, strokes that overlap within a glyph would cut holes in each
  // other.
  outline.setFillRule(Qt::WindingFill);
  outline.addText(0, 0, font, text);

  const QRectF ink = outline.boundingRect();
  // The height is measured by the font and not by the ink, so a flat character is not blown up.
  // Ink 90 wide in a box of 96 by 96 gives min(96 / 96, 96 / 100) = 0.96.
  const qreal scale = std::min(box.width() / (ink.width() + 6), box.height() / font.pixelSize());
  QTransform placing;
  placing.translate(box.center().x(), box.center().y()).scale(scale, scale);
  // Transforms apply last to first: the ink's centre goes to the origin, is scaled there, and then
  // moves to the box's centre.
  placing.translate(-ink.center().x(), -ink.center().y());
  painter.fillPath(placing.map(outline), colour);
}

void paintFile(QPainter& painter, const QRectF& box, const QString& path, const QColor& tint) {
  if (path.endsWith(".png")) {
    painter.drawImage(box, QImage(path).scaled(box.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  // The colour is put into the SVG's text before it is parsed. name() gives #rrggbb, so a tint's
  // alpha has no effect here.
  QSvgRenderer(file.readAll().replace("currentColor", tint.name().toLatin1())).render(&painter, box);
}

void paintFigure(QPainter& painter, const QRectF& room, const Recipe& recipe) {
  if (!recipe.text.isEmpty()) paintText(painter, room, recipe.text, recipe.tint);
  if (recipe.file.isEmpty()) return;
  // Icons and embossed figures keep their proportions in a square; any other file is stretched
  // over the whole room.
  paintFile(painter, isIcon(recipe.file) || recipe.embossed ? squareIn(room) : room, recipe.file, recipe.tint);
}

void recolour(QImage& image, const QBrush& brush, QPainter::CompositionMode mode) {
  QPainter painter(&image);
  painter.setCompositionMode(mode);
  painter.fillRect(image.rect(), brush);
}

// The shadow keeps a pale figure readable on the lighter seals.
void paintEmbossedFigure(QPainter& painter, const QRectF& room, const Recipe& recipe) {
  // The figure gives up this much at the bottom, so that its shadow still ends within the room. In
  // a square of 200 pixels it is 4.
  const qreal drop = squareIn(room).height() * 0.02;
  // A layer of its own, as large as the painter's viewport so that coordinates agree. Recolouring
  // on the shared image would tint the ground too.
  QImage figure = blankImage(painter.viewport().size());
  QPainter figurePainter(&figure);
  figurePainter.setRenderHint(QPainter::Antialiasing);
  paintFigure(figurePainter, room.adjusted(0, 0, 0, -drop), recipe);
  // Only one painter may be active on an image, and recolour() opens another on this one.
  figurePainter.end();

  QImage shadow = figure;
  // SourceIn keeps the figure's shape and replaces its colour; SourceAtop below lays the light
  // over the figure's own pixels and leaves the rest clear.
  recolour(shadow, QColor(0, 0, 0, 110), QPainter::CompositionMode_SourceIn);
  QLinearGradient light(room.topLeft(), room.bottomLeft());
  light.setStops({{0, QColor(255, 255, 255, 70)}, {0.6, QColor(255, 255, 255, 0)}});
  recolour(figure, light, QPainter::CompositionMode_SourceAtop);

  // A dark figure gets no shadow.
  const bool inked = recipe.tint.lightnessF() < 0.3f;
  if (!inked) painter.drawImage(QPointF(0, drop), shadow);
  painter.drawImage(0, 0, figure);
}

// A cinnabar stamp in the top right corner; screens put levels and counts along the bottom.
void paintMark(QPainter& painter, const QRectF& box, const QString& mark) {
  const qreal side = box.height() * 0.36;
  // In a box 100 high, one character gets a stamp 36 wide, and two or more get 57.6.
  const qreal width = mark.size() > 1 ? side * 1.6 : side;
  const QRectF stamp(box.right() - width, box.top(), width, side);
  const QRectF room = paintGround(painter, stamp, Ground::Plate, colourNamed("cinnabar"));
  // The text may reach a little beyond the room that the plate leaves, or it would be too small to
  // read at this size.
  const qreal spread = side * 0.13;
  paintText(painter, room.adjusted(-spread, -spread, spread, spread), mark, colourNamed("snow"));
}

// The size that the drawing's outermost element declares, without reading the rest of it.
QSizeF drawingSize(const QString& file) {
  QFile drawing(file);
  if (drawing.open(QIODevice::ReadOnly)) {
    QXmlStreamReader reader(&drawing);
    while (!reader.atEnd() && !reader.isStartElement()) reader.readNext();
    const auto box =
        reader.attributes().value("viewBox").toString().split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts);
    // A viewBox of "0 0 64 32" gives 64 by 32. A missing, malformed or empty one falls through to
    // the renderer below, which loads the whole drawing.
    bool sound = box.size() == 4;
    const qreal width = sound ? box[2].toDouble(&sound) : 0;
    const qreal height = sound ? box[3].toDouble(&sound) : 0;
    if (sound && width > 0 && height > 0) return {width, height};
  }
  return QSvgRenderer(file).viewBoxF().size();
}

// The ground decides the size before the figure does, since the figure is fitted into it. A PNG is
// asked only for its size and is not decoded.
QSizeF measuredSize(const QString& path) {
  const auto recipe = findRecipe(path);
  if (!recipe) return {};
  if (recipe->ground != Ground::None) return groundSize(recipe->ground);
  if (!recipe->text.isEmpty()) return {characterSize * recipe->text.size(), characterSize};
  if (recipe->file.isEmpty() || isIcon(recipe->file) || recipe->embossed) return groundSize(Ground::None);
  if (recipe->file.endsWith(".png")) return QImageReader(recipe->file).size();
  return drawingSize(recipe->file);
}

// Runs on the caller's thread or on a worker, so it must keep to local state and to tables that no
// longer change once read.
QImage drawn(const QString& path, QSize pixels) {
  const auto recipe = findRecipe(path);
  if (!recipe || pixels.isEmpty()) return {};

  QImage image = blankImage(pixels);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  const QRectF room = paintGround(painter, image.rect(), recipe->ground, recipe->groundColour);
  if (recipe->embossed) paintEmbossedFigure(painter, room, *recipe);
  else paintFigure(painter, room, *recipe);
  if (!recipe->mark.isEmpty()) paintMark(painter, squareIn(image.rect()), recipe->mark);
  // The painter must let go of the image before it is returned.
  painter.end();
  return image;
}

// Pictures being drawn on another thread, each until a render at its size takes it. Each holds a thread and then its
// image, so only so much is drawn ahead at once: drawing ahead pays only for what is about to be shown.
struct Ahead {
  QString path;
  QSize pixels;
  QString look;
  // Comes from std::async, so destroying it while the drawing is under way waits for the thread.
  // Hence the calls to done() before an entry is erased.
  std::future<QImage> image;
  // Counted in 64 bits at four bytes a pixel, whether or not the image exists yet.
  qint64 bytes() const { return qint64(pixels.width()) * pixels.height() * 4; }
  bool is(const Wanted& picture) const {
    return path == picture.path && pixels == picture.pixels && look == picture.look;
  }
};
constexpr std::size_t kMostAhead = 32;
// 33554432 bytes: four pictures of 2048 by 1024 fill it exactly.
constexpr qint64 kMostAheadBytes = 32 << 20;
// Not recursive, and held while forgetAllDrawnAhead() waits for workers, so a `finish` that took
// it could lock up for good.
QMutex aheadGuard;
// Oldest first, which roomFor() relies on.
std::vector<Ahead> aheadOfTime;

bool done(const Ahead& ahead) { return ahead.image.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

// Only moves the future out; the callers wait on it after the lock is released, so other threads
// are not held up. An entry of the same size in another look stays.
std::optional<std::future<QImage>> takeAhead(const QString& path, QSize pixels, const QString& look) {
  const QMutexLocker locked(&aheadGuard);
  std::optional<std::future<QImage>> taken;
  // One drawn for another size is no longer wanted, once it is done: waiting for it would hold up this frame.
  std::erase_if(aheadOfTime, [&](Ahead& ahead) {
    if (ahead.path != path) return false;
    if (ahead.pixels == pixels) {
      if (taken || ahead.look != look) return false;
      taken = std::move(ahead.image);
      return true;
    }
    return done(ahead);
  });
  return taken;
}

// Makes room for one more by forgetting the oldest that were drawn and never shown. One still being drawn is never
// forgotten here, for that would wait for it.
bool roomFor(const Ahead& wanted) {
  const auto held = [] {
    qint64 bytes = 0;
    for (const auto& ahead : aheadOfTime) bytes += ahead.bytes();
    return bytes;
  };
  // Called with aheadGuard held. A picture over the byte limit by itself never fits, such as one
  // of 4096 by 2160 at 35389440 bytes.
  const auto fits = [&] { return aheadOfTime.size() < kMostAhead && held() + wanted.bytes() <= kMostAheadBytes; };
  for (auto it = aheadOfTime.begin(); !fits() && it != aheadOfTime.end();) {
    it = done(*it) ? aheadOfTime.erase(it) : std::next(it);
  }
  return fits();
}

}  // namespace

// The manifest is asked first, as a hash lookup is cheaper than probing for files.
bool has(const QString& path) { return manifest().contains(path) || findRecipe(path); }

QImage render(const QString& path, QSize pixels) {
  if (auto ahead = takeAhead(path, pixels, {})) return ahead->get();
  return drawn(path, pixels);
}

std::optional<QImage> takeDrawnAhead(const QString& path, QSize pixels, const QString& look) {
  if (auto ahead = takeAhead(path, pixels, look)) return ahead->get();
  return std::nullopt;
}

void drawAhead(const QString& path, QSizeF size, qreal pixelsPerUnit) {
  // A picture of 200 by 100 fitted into 100 by 100 becomes 100 by 50, and at 1.5 pixels a unit 150
  // by 75. A very thin one keeps at least one pixel each way.
  drawAhead(path, (naturalSize(path).scaled(size, Qt::KeepAspectRatio) * pixelsPerUnit).toSize().expandedTo({1, 1}));
}

void drawAhead(const QString& path, QSize pixels) { drawAhead(path, pixels, {}, nullptr); }

bool drawAhead(const QString& path, QSize pixels, const QString& look, std::function<QImage(QImage)> finish) {
  // Held to the end, so that two callers cannot both find the picture absent and start it twice.
  const QMutexLocker locked(&aheadGuard);
  if (std::ranges::any_of(aheadOfTime, [&](const Ahead& ahead) {
        return ahead.path == path && ahead.pixels == pixels && ahead.look == look;
      }))
    return false;
  Ahead wanted{path, pixels, look, {}};
  if (!roomFor(wanted)) return false;
  // Painting leans on the application's threads, so what is still being drawn is finished before they go.
  static bool finishedAtExit = false;
  if (!std::exchange(finishedAtExit, true)) {
    qAddPostRoutine([] {
      forgetAllDrawnAhead();
      // Qt runs a post routine once, so a later application in the same process has to register it
      // again.
      finishedAtExit = false;
    });
  }
  try {
    // Everything is captured by value, because the worker outlives this call. `finish` never sees
    // a null image.
    wanted.image = std::async(std::launch::async, [path, pixels, finish = std::move(finish)] {
      auto image = drawn(path, pixels);
      return finish && !image.isNull() ? finish(std::move(image)) : image;
    });
  } catch (const std::system_error&) {
    return false;  // No thread to spare: it is drawn when it is shown, as it would have been.
  }
  // Added only once the thread has started, so a failed start leaves no entry behind.
  aheadOfTime.push_back(std::move(wanted));
  return true;
}

bool forgetDrawnAhead(const Wanted& picture) {
  const QMutexLocker locked(&aheadGuard);
  const auto found = std::ranges::find_if(aheadOfTime, [&](const Ahead& ahead) { return ahead.is(picture); });
  // Nothing left to forget counts as success; a caller that gets false has to ask again later.
  if (found == aheadOfTime.end()) return true;
  if (!done(*found)) return false;
  aheadOfTime.erase(found);
  return true;
}

void forgetAllDrawnAhead() {
  const QMutexLocker locked(&aheadGuard);
  // Waits for each unfinished drawing in turn, through the destructors of the futures.
  aheadOfTime.clear();
}

bool isDrawnAhead(const Wanted& picture) {
  const QMutexLocker locked(&aheadGuard);
  return std::ranges::any_of(aheadOfTime, [&](const Ahead& ahead) { return ahead.is(picture); });
}

// Reading a drawing's size means reading the whole drawing: once for each picture.
QSizeF naturalSize(const QString& path) {
  static QMutex guard;
  static QHash<QString, QSizeF> known;
  // Held while measuring too, so no picture is measured twice. A missing picture's empty size is
  // remembered as well.
  const QMutexLocker locked(&guard);
  if (const auto found = known.constFind(path); found != known.cend()) return *found;
  return *known.insert(path, measuredSize(path));
}

}  // namespace pictures
}  // namespace engine
