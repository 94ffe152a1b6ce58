// Coverage grown outwards, for outlines that follow a shape.
#pragma once

#include <QColor>
#include <QImage>

namespace engine {

// What is drawn in an image (its alpha), grown by `radius` pixels all round: the greatest alpha within a disc.
QImage grownBy(const QImage& image, qreal radius);

// Each pixel of a premultiplied image set to the colour, at the strength of the coverage (an Alpha8 image of its size).
void fillByCoverage(QImage& image, const QImage& coverage, const QColor& colour);

}  // namespace engine
