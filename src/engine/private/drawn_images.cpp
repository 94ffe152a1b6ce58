#include "engine/private/drawn_images.h"

#include <QCache>

namespace engine {
namespace {

// What is shown keeps its own images through its textures; a cache keeps what was shown lately, so that going back to
// a screen draws nothing again. Every screen stays alive once opened, and what the caches hold for them while they are
// hidden is memory kept for nothing but that. A picture costs milliseconds to draw again, a screen's texts a few
// between them and a box a fraction of one, so each has a cache of its own, and the boxes of many screens do not push
// out the pictures of the last few.
QCache<QString, Placed>& cacheOf(Drawn kind) {
  static QCache<QString, Placed> pictures(16 << 20), boxes(4 << 20), texts(2 << 20);
  return kind == Drawn::box ? boxes : kind == Drawn::text ? texts : pictures;
}

}  // namespace

void fitImageCaches(QSize windowPixels) {
  // Four windows' worth of pictures is the last few screens' landscapes and what lies on them; a screen's texts seldom
  // take as much as one window's worth, though they are drawn at more pixels than they cover.
  const qint64 window = qint64(windowPixels.width()) * windowPixels.height() * 4;
  cacheOf(Drawn::picture).setMaxCost(std::max<qint64>(4 * window, 4 << 20));
  cacheOf(Drawn::box).setMaxCost(std::max<qint64>(window, 1 << 20));
  cacheOf(Drawn::text).setMaxCost(std::max<qint64>(window, 1 << 20));
}

Placed sharedPlaced(const QString& key, const std::function<Placed()>& make, Drawn kind) {
  auto& cache = cacheOf(kind);
  if (const auto* found = cache.object(key)) return *found;
  auto placed = make();
  const auto cost = placed.image.sizeInBytes();
  cache.insert(key, new Placed(placed), cost);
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

bool isDrawn(const QString& key, Drawn kind) { return cacheOf(kind).contains(key); }

}  // namespace engine
