#include "engine/private/drawn_images.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <QCache>

#include "engine/private/pixels.h"
#include "engine/time.h"

namespace engine {
namespace {

// What is shown keeps its own images through its textures; a cache keeps what was shown lately, so that going back to
// a screen draws nothing again. Every screen stays alive once opened, and what the caches hold for them while they are
// hidden is memory kept for nothing but that. A picture costs milliseconds to draw again, a screen's texts a few
// between them and a box a fraction of one, so each has a cache of its own, and the boxes of many screens do not push
// out the pictures of the last few. The landscapes behind whole screens are three, lie behind many screens, and take
// longer to draw than all else that a screen shows: they are kept, with room for three windows' worth, and what they
// hold is taken from the room of the other pictures, down to half of it.
QCache<QString, Placed>& cacheOf(Drawn kind) {
  static QCache<QString, Placed> pictures(16 << 20), lasting(12 << 20), boxes(4 << 20), texts(2 << 20);
  return kind == Drawn::box ? boxes : kind == Drawn::text ? texts : kind == Drawn::lasting ? lasting : pictures;
}

qint64 roomForPictures = 16 << 20;  // lasting or not

void shareRoomForPictures() {
  const qint64 lasting = cacheOf(Drawn::lasting).totalCost();
  cacheOf(Drawn::picture).setMaxCost(std::max(roomForPictures - lasting, roomForPictures / 2));
}

// A picture is one drawing, whichever kind it was asked for as.
const Placed* found(const QString& key, Drawn kind) {
  if (const auto* placed = cacheOf(kind).object(key)) return placed;
  return kind == Drawn::picture ? cacheOf(Drawn::lasting).object(key) : nullptr;
}

// Drawings made ahead of the frames that show them, each until the item that shows it asks for it. They are drawn on
// the game's thread, in the time that light frames leave over, and not on threads of their own: a text's first drawing
// on a thread sets up its fonts there, which costs tens of milliseconds and megabytes that the thread then holds. What
// waits or is drawn is held until it is taken or forgotten, so only so much is held at once.
struct Ahead {
  QString key;
  Drawn kind;
  std::function<Placed()> make;  // until it is drawn
  std::optional<Placed> drawing;
  qint64 bytes;
  Seconds asked;  // game time, in which what it is drawn ahead of is timed

  Placed take() { return drawing ? std::move(*drawing) : make(); }
  bool stale() const { return time::game() - asked > 10s; }
};
// Smaller pictures hide too little to be worth the look at every pixel.
constexpr int kLargePicture = 256 * 256;
constexpr std::size_t kMostAhead = 48;
constexpr qint64 kMostAheadBytes = 16 << 20;
// Used, as the caches are, by the thread that owns the items and by their drawing, which never run at once.
std::vector<Ahead> aheadOfTime;

std::vector<Ahead>::iterator findAhead(const QString& key, Drawn kind) {
  return std::ranges::find_if(aheadOfTime, [&](const Ahead& ahead) { return ahead.key == key && ahead.kind == kind; });
}

// A drawing may itself ask for others, as a tinted picture asks for the picture untinted, which may wait here too: it
// is taken out of the list before it is drawn.
std::optional<Placed> takeAhead(const QString& key, Drawn kind) {
  const auto found = findAhead(key, kind);
  if (found == aheadOfTime.end()) return std::nullopt;
  auto ahead = std::move(*found);
  aheadOfTime.erase(found);
  if (!ahead.drawing && !ahead.make) return std::nullopt;  // the one being drawn, which does not ask for itself
  return ahead.take();
}

// Draws the one at `index`, which what it asks for may move or take away.
void drawAt(std::size_t index) {
  const auto key = aheadOfTime[index].key;
  const auto kind = aheadOfTime[index].kind;
  auto drawing = std::exchange(aheadOfTime[index].make, nullptr)();
  if (const auto found = findAhead(key, kind); found != aheadOfTime.end()) found->drawing = std::move(drawing);
}

}  // namespace

void drawAhead(const QString& key, std::function<Placed()> make, Drawn kind, qint64 bytes) {
  if (isDrawn(key, kind) ||
      std::ranges::any_of(aheadOfTime, [&](const Ahead& ahead) { return ahead.key == key && ahead.kind == kind; }))
    return;
  forgetStaleDrawings();
  qint64 held = 0;
  for (const auto& ahead : aheadOfTime) held += ahead.bytes;
  if (aheadOfTime.size() >= kMostAhead || held + bytes > kMostAheadBytes) return;
  aheadOfTime.push_back({key, kind, std::move(make), std::nullopt, bytes, time::game()});
}

// A drawing slower than expected raises the rate by half the difference, and a quicker one lowers it by an eighth:
// some drawings only tint a picture drawn already, and a frame pays for a rate too low, not for one too high.
void drawAheadWithin(double spare, const std::function<double()>& clock, DrawingRates& rates) {
  const double from = clock();
  for (std::size_t i = 0; i < aheadOfTime.size(); ++i) {
    if (aheadOfTime[i].drawing) continue;
    const double start = clock();
    if (start - from > spare) return;
    const auto key = aheadOfTime[i].key;
    const auto kind = aheadOfTime[i].kind;
    const auto bytes = aheadOfTime[i].bytes;
    double& msPerByte = rates.of(kind);
    if (start - from + double(bytes) * msPerByte > spare) continue;
    drawAt(i);
    const double taken = (clock() - start) / double(std::max<qint64>(bytes, 1));
    msPerByte += (taken - msPerByte) / (taken > msPerByte ? 2 : 8);
    // Where the list now stands: what the drawing asked for has left it.
    const auto found = findAhead(key, kind);
    if (found == aheadOfTime.end()) return;
    i = std::size_t(found - aheadOfTime.begin());
  }
}

std::size_t drawingsAhead() { return aheadOfTime.size(); }

void finishDrawingAhead() {
  for (std::size_t i = 0; i < aheadOfTime.size(); ++i) {
    if (aheadOfTime[i].drawing) continue;
    const auto key = aheadOfTime[i].key;
    const auto kind = aheadOfTime[i].kind;
    drawAt(i);
    const auto found = findAhead(key, kind);
    if (found == aheadOfTime.end()) return;
    i = std::size_t(found - aheadOfTime.begin());
  }
}

void forgetStaleDrawings() {
  std::erase_if(aheadOfTime, [](const Ahead& ahead) { return ahead.stale(); });
}

void forgetDrawingsAhead() { aheadOfTime.clear(); }

void fitImageCaches(QSize windowPixels) {
  // Four windows' worth of pictures is the last few screens' landscapes and what lies on them; a screen's texts seldom
  // take as much as one window's worth, though they are drawn at more pixels than they cover.
  static QSize fitted;
  if (std::exchange(fitted, windowPixels) == windowPixels) return;
  const qint64 window = qint64(windowPixels.width()) * windowPixels.height() * 4;
  // Lasting pictures drawn for another window are of no more use.
  cacheOf(Drawn::lasting).clear();
  cacheOf(Drawn::lasting).setMaxCost(std::max<qint64>(3 * window, 3 << 20));
  roomForPictures = std::max<qint64>(4 * window, 4 << 20);
  shareRoomForPictures();
  cacheOf(Drawn::box).setMaxCost(std::max<qint64>(window, 1 << 20));
  cacheOf(Drawn::text).setMaxCost(std::max<qint64>(window, 1 << 20));
}

Placed sharedPlaced(const QString& key, const std::function<Placed()>& make, Drawn kind) {
  if (const auto* placed = found(key, kind)) return *placed;
  auto* ordinary = kind == Drawn::lasting ? cacheOf(Drawn::picture).take(key) : nullptr;
  auto ahead = ordinary ? std::nullopt : takeAhead(key, kind);
  auto placed = ordinary ? *ordinary : ahead ? std::move(*ahead) : make();
  delete ordinary;
  // Qt's software renderer paints nothing that lies under an opaque picture, such as a screen's landscape over the
  // screens below it; a large one is looked at once, here, and kept in a format without alpha if it has none.
  if ((kind == Drawn::picture || kind == Drawn::lasting) &&
      placed.image.format() == QImage::Format_ARGB32_Premultiplied &&
      placed.image.width() * placed.image.height() >= kLargePicture && opaque(placed.image)) {
    placed.image.reinterpretAsFormat(QImage::Format_RGB32);
  }
  const auto cost = placed.image.sizeInBytes();
  cacheOf(kind).insert(key, new Placed(placed), cost);
  if (kind == Drawn::lasting) shareRoomForPictures();
  return placed;
}

QImage sharedImage(const QString& key, const std::function<QImage()>& make, Drawn kind) {
  return sharedPlaced(
             key,
             [&] {
               return Placed{make(), {}};
             },
             kind)
      .image;
}

QImage blankImage(QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

bool isDrawn(const QString& key, Drawn kind) {
  return cacheOf(kind).contains(key) || (kind == Drawn::picture && cacheOf(Drawn::lasting).contains(key));
}

}  // namespace engine
