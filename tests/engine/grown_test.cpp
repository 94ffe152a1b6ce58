/*
 * Checks that engine::grownBy() gives each pixel the greatest coverage found within the radius of
 * it, on small Alpha8 images that start at zero and have a few pixels set by hand.
 */
#include "engine/private/grown.h"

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
  for (const double radius : {0.0, 1.0, 2.5, 3.0, 6.0}) {
    const auto grown = engine::grownBy(image, radius);
    for (int y = 0; y < 21; ++y) {
      for (int x = 0; x < 21; ++x) {
        // Squared distances need no root: at radius 2.5 the limit is 6.25, so an offset of (2, 1),
        // at 5, is covered and (2, 2), at 8, is not.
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
  EXPECT_EQ(alphaAt(grown, 4, 1), 40);
  EXPECT_EQ(alphaAt(grown, 8, 1), 255);
  EXPECT_EQ(alphaAt(grown, 6, 3), 255);
  EXPECT_EQ(alphaAt(grown, 5, 3), 0);
}

}  // namespace
