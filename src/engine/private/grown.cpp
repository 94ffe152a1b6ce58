#include "engine/private/grown.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

QImage grownBy(const QImage& image, qreal radius) {
  const auto alpha = image.convertToFormat(QImage::Format_Alpha8);
  const int width = alpha.width(), height = alpha.height(), reach = int(std::floor(std::max<qreal>(radius, 0)));
  // How far the disc reaches across, at each distance up or down.
  std::vector<int> across(reach + 1);
  for (int dy = 0; dy <= reach; ++dy) across[dy] = int(std::floor(std::sqrt(radius * radius - dy * dy)));

  // widest[y][h][x]: the greatest alpha of row y from x - h to x + h, for each h up to the reach.
  std::vector<std::uint8_t> widest(std::size_t(height) * (reach + 1) * width);
  const auto row = [&](int y, int h) { return widest.data() + (std::size_t(y) * (reach + 1) + h) * width; };
  for (int y = 0; y < height; ++y) {
    const auto* source = alpha.constScanLine(y);
    std::copy_n(source, width, row(y, 0));
    for (int h = 1; h <= reach; ++h) {
      const std::uint8_t* __restrict narrower = row(y, h - 1);
      std::uint8_t* __restrict wider = row(y, h);
      std::copy_n(narrower, width, wider);
      // The edges without a branch in the loops, so that the compiler can take many pixels at a time.
      for (int x = h; x < width; ++x) wider[x] = std::max(wider[x], source[x - h]);
      for (int x = 0; x + h < width; ++x) wider[x] = std::max(wider[x], source[x + h]);
    }
  }

  QImage grown(alpha.size(), QImage::Format_Alpha8);
  for (int y = 0; y < height; ++y) {
    auto* to = grown.scanLine(y);
    std::fill_n(to, width, 0);
    for (int dy = -reach; dy <= reach; ++dy) {
      if (y + dy < 0 || y + dy >= height) continue;
      const std::uint8_t* __restrict from = row(y + dy, across[std::abs(dy)]);
      std::uint8_t* __restrict into = to;
      for (int x = 0; x < width; ++x) into[x] = std::max(into[x], from[x]);
    }
  }
  return grown;
}

}  // namespace engine
