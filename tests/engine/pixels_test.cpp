/*
 * Checks the pixel routines that grow coverage, multiply an image by a tint and tell whether an
 * image is opaque. Growing is tested first on hand-picked points, then against a slow reference on
 * a strewn image. The other tests use small images whose results can be worked out by hand.
 */
#include "engine/private/pixels.h"

#include <array>

#include <gtest/gtest.h>

namespace {

QImage blank(int width, int height) {
  QImage image(width, height, QImage::Format_Alpha8);
  image.fill(0);
  return image;
}

int alphaAt(const QImage& image, int x, int y) { return image.constScanLine(y)[x]; }

TEST(Grown, ASinglePointBecomesADiscOfTheRadius) {
  auto image = blank(21, 21);
  image.scanLine(10)[10] = 200;
  // The radii include zero, which must leave the point alone, and 2.5, which reaches offsets such
  // as (2, 1) but not (2, 2).
  for (const double radius : {0.0, 1.0, 2.5, 3.0, 6.0}) {
    const auto grown = engine::grownBy(image, radius);
    for (int y = 0; y < 21; ++y) {
      for (int x = 0; x < 21; ++x) {
        const bool within = (x - 10) * (x - 10) + (y - 10) * (y - 10) <= radius * radius;
        EXPECT_EQ(alphaAt(grown, x, y), within ? 200 : 0) << "radius " << radius << " at " << x << ", " << y;
      }
    }
  }
}

TEST(Grown, TheStrongestCoverageWithinReachWinsAndTheEdgesHold) {
  auto image = blank(9, 4);
  image.scanLine(0)[0] = 90;   // A corner: growing must not reach outside the image.
  image.scanLine(3)[8] = 255;  // The opposite corner.
  image.scanLine(1)[2] = 40;
  const auto grown = engine::grownBy(image, 2);
  EXPECT_EQ(alphaAt(grown, 0, 0), 90);
  EXPECT_EQ(alphaAt(grown, 1, 1), 90);  // 90 and 40 both reach; the stronger stands.
  // Exactly two pixels from the 40 at (2, 1): the rim of the disc belongs to it.
  EXPECT_EQ(alphaAt(grown, 4, 1), 40);
  EXPECT_EQ(alphaAt(grown, 8, 1), 255);
  EXPECT_EQ(alphaAt(grown, 6, 3), 255);
  EXPECT_EQ(alphaAt(grown, 5, 3), 0);
}

// The greatest alpha within the disc, pixel by pixel: slow, and plainly right.
QImage grownByHand(const QImage& image, double radius) {
  auto grown = blank(image.width(), image.height());
  // Cutting the fraction off loses nothing, since offsets are whole pixels: at 1.7 an offset of 2
  // would be out of reach anyway.
  const int reach = int(radius);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      int most = 0;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const int u = x + dx, v = y + dy;
          // Places outside the image are skipped, not read as zero, so scanLine() is never asked
          // for a row that is not there.
          if (dx * dx + dy * dy > radius * radius || u < 0 || v < 0 || u >= image.width() || v >= image.height()) {
            continue;
          }
          most = std::max(most, alphaAt(image, u, v));
        }
      }
      grown.scanLine(y)[x] = std::uint8_t(most);
    }
  }
  return grown;
}

// Strokes like a text's, with empty rows and columns between them and ink at every edge.
TEST(Grown, MatchesTheDiscPixelForPixel) {
  auto image = blank(37, 23);
  // A fixed seed makes the same image on every run, so a failure can be repeated. The unsigned
  // arithmetic wraps around by definition.
  std::uint32_t seed = 7;
  for (int y = 0; y < image.height(); ++y) {
    // Leaves rows 2, 7, 12, 17 and 22 empty.
    if (y % 5 == 2) continue;
    for (int x = 0; x < image.width(); ++x) {
      seed = seed * 1664525 + 1013904223;
      // The top byte chooses about 40 pixels in 256, besides the first and last columns; the
      // strength comes from a lower byte and may be zero.
      if ((seed >> 24) < 40 || x == 0 || x == image.width() - 1) image.scanLine(y)[x] = std::uint8_t(seed >> 8);
    }
  }
  // The last radius is greater than the image's height of 23, so the disc runs over the top and
  // bottom at once.
  for (const double radius : {0.0, 1.0, 1.7, 3.0, 4.5, 8.0, 30.0}) {
    const auto grown = engine::grownBy(image, radius), expected = grownByHand(image, radius);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        ASSERT_EQ(alphaAt(grown, x, y), alphaAt(expected, x, y)) << "radius " << radius << " at " << x << ", " << y;
      }
    }
  }
}

// Each channel is scaled by its own part of the tint, and alpha by the tint's alpha: a red tint keeps red, not blue.
TEST(Tinted, EachChannelIsScaledByItsOwnPartOfTheTint) {
  QImage image(4, 1, QImage::Format_ARGB32_Premultiplied);
  // The format is premultiplied, so no colour here is greater than its pixel's alpha.
  const std::array<QRgb, 4> pixels{qRgba(255, 255, 255, 255), qRgba(200, 100, 50, 200), qRgba(0, 0, 0, 0),
                                   qRgba(10, 20, 30, 40)};
  for (int x = 0; x < 4; ++x) image.setPixel(x, 0, pixels[std::size_t(x)]);
  struct Case {
    QColor tint;
    std::array<QRgb, 4> expected;
  };
  // Colours are scaled by the tint's alpha as well, being premultiplied: blue 50 under alpha 128
  // gives 50 * 128 / 255, or 25. Fractions are cut off, not rounded: 50 * 64 / 255 is 12.5 and
  // more, and 12 is expected.
  const Case cases[] = {
      {Qt::white, pixels},
      {QColor(255, 0, 0), {qRgba(255, 0, 0, 255), qRgba(200, 0, 0, 200), qRgba(0, 0, 0, 0), qRgba(10, 0, 0, 40)}},
      {QColor(0, 0, 255, 128), {qRgba(0, 0, 128, 128), qRgba(0, 0, 25, 100), qRgba(0, 0, 0, 0), qRgba(0, 0, 15, 20)}},
      {QColor(255, 128, 64, 255),
       {qRgba(255, 128, 64, 255), qRgba(200, 50, 12, 200), qRgba(0, 0, 0, 0), qRgba(10, 10, 7, 40)}},
  };
  for (const auto& [tint, expected] : cases) {
    const auto tinted = engine::multiplied(image, tint);
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(tinted.pixel(x, 0), expected[std::size_t(x)])
          << tint.name(QColor::HexArgb).toStdString() << " at " << x;
    }
  }
  EXPECT_EQ(image.pixel(1, 0), pixels[1]) << "the image given stays as it was";
}

TEST(Tinted, AnOpaquePictureMadeTranslucentKeepsItsAlpha) {
  // This format has no alpha channel, so the result has to be in another one for the tint's 128 to
  // survive.
  QImage image(2, 1, QImage::Format_RGB32);
  image.fill(qRgb(200, 100, 50));
  const auto tinted = engine::multiplied(image, QColor(255, 255, 255, 128));
  EXPECT_TRUE(tinted.hasAlphaChannel());
  EXPECT_EQ(qAlpha(tinted.pixel(1, 0)), 128);
}

TEST(Opaque, OnlyWhenNoPixelLetsAnythingThrough) {
  QImage image(300, 2, QImage::Format_ARGB32_Premultiplied);
  image.fill(qRgb(10, 20, 30));
  EXPECT_TRUE(engine::opaque(image));
  // One step below full alpha, in the very last pixel, so a scan that stops early or allows a
  // margin fails.
  image.setPixel(299, 1, qRgba(10, 20, 30, 254));
  EXPECT_FALSE(engine::opaque(image)) << "the last pixel of the last row";
  // The pixels are left unset, so the answer must come from the format, which has no alpha.
  EXPECT_TRUE(engine::opaque(QImage(3, 3, QImage::Format_RGB32)));
  QImage coverage(3, 3, QImage::Format_Alpha8);
  coverage.fill(255);
  EXPECT_FALSE(engine::opaque(coverage)) << "only 32-bit images are looked at";
}

}  // namespace
