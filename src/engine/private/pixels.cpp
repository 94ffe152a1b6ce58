#include "engine/private/pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// The columns of a row that hold any coverage; empty when `first > last`.
struct Span {
  int first = 0, last = -1;
  bool empty() const { return first > last; }
  Span widened(int by, int width) const { return {std::max(0, first - by), std::min(width - 1, last + by)}; }
};

Span inkOf(const std::uint8_t* row, int width) {
  Span span{width, -1};
  for (int x = 0; x < width; ++x) {
    if (row[x]) {
      span.first = x;
      break;
    }
  }
  for (int x = width - 1; x >= span.first; --x) {
    if (row[x]) {
      span.last = x;
      break;
    }
  }
  return span;
}

}  // namespace

// A text's coverage is mostly empty, so only the columns within reach of each row's ink are worked on; the rest of
// every row stays clear.
QImage grownBy(const QImage& image, qreal radius) {
  const auto alpha = image.convertToFormat(QImage::Format_Alpha8);
  const int width = alpha.width(), height = alpha.height(), reach = int(std::floor(std::max<qreal>(radius, 0)));
  // How far the disc reaches across, at each distance up or down.
  std::vector<int> across(reach + 1);
  for (int dy = 0; dy <= reach; ++dy) across[dy] = int(std::floor(std::sqrt(radius * radius - dy * dy)));

  std::vector<Span> ink(height);
  for (int y = 0; y < height; ++y) ink[y] = inkOf(alpha.constScanLine(y), width);

  // widest[y][h][x]: the greatest alpha of row y from x - h to x + h, for each h up to the reach.
  const std::size_t rowBytes = std::size_t(width);
  std::vector<std::uint8_t> widest(std::size_t(height) * (reach + 1) * rowBytes);
  const auto row = [&](int y, int h) { return widest.data() + (std::size_t(y) * (reach + 1) + h) * rowBytes; };
  for (int y = 0; y < height; ++y) {
    if (ink[y].empty()) continue;
    const auto* source = alpha.constScanLine(y);
    std::copy_n(source, width, row(y, 0));
    for (int h = 1; h <= reach; ++h) {
      const auto* narrower = row(y, h - 1);
      auto* wider = row(y, h);
      const auto [from, to] = ink[y].widened(h, width);
      std::copy(narrower + from, narrower + to + 1, wider + from);
      for (int x = std::max(from, h); x <= to; ++x) wider[x] = std::max(wider[x], source[x - h]);
      for (int x = from, end = std::min(to, width - 1 - h); x <= end; ++x) wider[x] = std::max(wider[x], source[x + h]);
    }
  }

  QImage grown(alpha.size(), QImage::Format_Alpha8);
  for (int y = 0; y < height; ++y) {
    auto* to = grown.scanLine(y);
    std::memset(to, 0, rowBytes);
    for (int dy = std::max(-reach, -y), last = std::min(reach, height - 1 - y); dy <= last; ++dy) {
      const auto& span = ink[y + dy];
      if (span.empty()) continue;
      const int h = across[std::abs(dy)];
      const auto* from = row(y + dy, h);
      const auto [first, end] = span.widened(h, width);
      for (int x = first; x <= end; ++x) to[x] = std::max(to[x], from[x]);
    }
  }
  return grown;
}

void fillByCoverage(QImage& image, const QImage& coverage, const QColor& colour) {
  const int alpha = colour.alpha(), red = colour.red(), green = colour.green(), blue = colour.blue();
  for (int y = 0; y < image.height(); ++y) {
    const auto* from = coverage.constScanLine(y);
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int a = from[x] * alpha / 255;
      to[x] = qRgba(red * a / 255, green * a / 255, blue * a / 255, a);
    }
  }
}

// Each of the four channels has 256 values, so a table of what each becomes is quicker than working each pixel out.
QImage multiplied(QImage image, const QColor& tint) {
  // A picture kept as opaque may be made translucent.
  if (image.format() != QImage::Format_ARGB32_Premultiplied) image.convertTo(QImage::Format_ARGB32_Premultiplied);
  const int alpha = tint.alpha();
  const std::array<int, 4> factors{tint.blue() * alpha, tint.green() * alpha, tint.red() * alpha, 255 * alpha};
  std::array<std::array<QRgb, 256>, 4> becomes{};
  for (std::size_t channel = 0; channel < 4; ++channel) {
    for (int value = 0; value < 256; ++value) {
      becomes[channel][std::size_t(value)] = QRgb(value * factors[channel] / 65025) << (8 * channel);
    }
  }
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = row[x];
      row[x] = becomes[0][pixel & 0xff] | becomes[1][(pixel >> 8) & 0xff] | becomes[2][(pixel >> 16) & 0xff] |
               becomes[3][pixel >> 24];
    }
  }
  return image;
}

bool opaque(const QImage& image) {
  if (!image.hasAlphaChannel()) return true;
  if (image.depth() != 32) return false;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
  }
  return true;
}

}  // namespace engine
