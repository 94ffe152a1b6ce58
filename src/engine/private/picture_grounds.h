// The shapes that a picture's figure stands on. They are drawn to measure, so corners and rims never stretch.
#pragma once

#include <QPainter>

#include "engine/private/picture_manifest.h"

namespace engine::pictures {

// In canvas units.
QSizeF groundSize(Ground ground);

// Returns the room that the ground leaves for a figure.
QRectF paintGround(QPainter& painter, const QRectF& box, Ground ground, const QColor& colour);

// The largest square in the middle of the box.
QRectF squareIn(const QRectF& box);

}  // namespace engine::pictures
