// Loops over every pixel of an image: coverage grown outwards, for outlines that follow a shape, and tints.
#pragma once

#include <QColor>
#include <QImage>

namespace engine {

// What is drawn in an image (its alpha), grown by `radius` pixels all round: the greatest alpha within a disc.
QImage grownBy(const QImage& image, qreal radius);

// Each pixel of a premultiplied image set to the colour, at the strength of the coverage (an Alpha8 image of its size).
void fillByCoverage(QImage& image, const QImage& coverage, const QColor& colour);

// A premultiplied image (an opaque one is made premultiplied first) with each channel multiplied by the tint's, and its
// alpha by the tint's alpha.
QImage multiplied(QImage image, const QColor& tint);

// Whether every pixel of a 32-bit image is fully opaque, so that nothing under it shows through.
bool opaque(const QImage& image);

}  // namespace engine
