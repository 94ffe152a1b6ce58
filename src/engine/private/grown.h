// Coverage grown outwards, for outlines that follow a shape.
#pragma once

#include <QImage>

namespace engine {

// What is drawn in an image (its alpha), grown by `radius` pixels all round: the greatest alpha within a disc.
QImage grownBy(const QImage& image, qreal radius);

}  // namespace engine
