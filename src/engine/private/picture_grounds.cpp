/*
 * Paints the grounds that pictures lie on and tells how much room each leaves for what goes on
 * top. paintGround keeps the painter's state, and paintShape sends each Ground to its own painter,
 * which returns a box inside the shape. Measures are shares of the box, so a ground scales with
 * it; shapes that need equal sides are first given a centred square.
 */
#include "engine/private/picture_grounds.h"

#include <algorithm>

namespace engine::pictures {
namespace {

qreal shortSide(const QRectF& box) { return std::min(box.width(), box.height()); }

// The box less a margin, given as a share of its short side.
QRectF inset(const QRectF& box, qreal share) {
  const qreal margin = shortSide(box) * share;
  return box.adjusted(margin, margin, -margin, -margin);
}

QColor faded(QColor colour, float opacity) {
  colour.setAlphaF(opacity);
  return colour;
}

QLinearGradient downward(const QRectF& box, const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(box.topLeft(), box.bottomLeft());
  gradient.setStops({{0, top}, {1, bottom}});
  return gradient;
}

void fillRounded(QPainter& painter, const QRectF& box, qreal corner, const QBrush& brush, const QPen& pen = Qt::NoPen) {
  painter.setPen(pen);
  painter.setBrush(brush);
  const qreal radius = shortSide(box) * corner;
  painter.drawRoundedRect(box, radius, radius);
}

QRectF paintSeal(QPainter& painter, const QRectF& box, const QColor& colour, qreal corner) {
  // Each ring is concentric with the rim.
  const auto ring = [&](qreal depth, const QBrush& brush, const QPen& pen) {
    // A ring lies `depth` further in and needs a radius smaller by as much, stated as a share of
    // its own short side. With a box of 100, a corner of 0.13 and a depth of 0.07, the side is 86
    // and the radius 6, which is 0.06 / 0.86. A corner of 0.5 stays 0.5 at each depth. No depth
    // may exceed the corner.
    fillRounded(painter, inset(box, depth), (corner - depth) / (1 - 2 * depth), brush, pen);
  };
  // Painted from the outside in: the second ring covers all but a thin band of the first, which
  // remains as the rim.
  ring(0.004, downward(box, colour.lighter(106), colour.darker(112)), Qt::NoPen);
  ring(0.03, downward(box, colour.darker(135), colour.darker(310)), Qt::NoPen);
  ring(0.07, Qt::NoBrush, QPen(faded(colourNamed("paper"), 0.3f), shortSide(box) * 0.01));
  return inset(box, 0.18);
}

QRectF paintPlate(QPainter& painter, const QRectF& box, const QColor& colour) {
  const QPen rim(colourNamed("brass"), shortSide(box) * 0.028);
  // The pen straddles the edge: half of 0.028 is 0.014, less than the inset of 0.015, so the rim
  // stays in the box.
  fillRounded(painter, inset(box, 0.015), 0.16, downward(box, colour.lighter(112), colour.darker(130)), rim);
  return inset(box, 0.22);
}

QRectF paintBanner(QPainter& painter, const QRectF& box, const QColor& colour) {
  const auto fadingOut = [&](const QColor& middle) {
    QLinearGradient gradient(box.topLeft(), box.topRight());
    // The ends keep the colour at zero alpha, so the fade does not shift in hue.
    gradient.setStops(
        {{0, faded(middle, 0)}, {0.3, faded(middle, 0.9f)}, {0.7, faded(middle, 0.9f)}, {1, faded(middle, 0)}});
    return gradient;
  };
  painter.fillRect(box, fadingOut(colour));
  const qreal rule = shortSide(box) * 0.012;
  for (const qreal y : {box.top(), box.bottom() - rule}) {
    painter.fillRect(QRectF(box.left(), y, box.width(), rule), fadingOut(colourNamed("brass")));
  }
  return inset(box, 0.18);
}

QRectF paintGlow(QPainter& painter, const QRectF& box, const QColor& colour) {
  QRadialGradient light(box.center(), box.width() / 2);
  // Reaches zero at the sides of the square, and the corners beyond take the last stop, so no
  // square edge shows.
  light.setStops({{0, faded(colour, 0.7f)}, {0.6, faded(colour, 0.4f)}, {1, faded(colour, 0)}});
  painter.fillRect(box, light);
  return inset(box, 0.1);
}

QRectF paintPearl(QPainter& painter, const QRectF& box, const QColor& colour) {
  QRadialGradient lustre(box.topLeft() + QPointF(0.36, 0.28) * box.width(), box.width() * 0.75);
  lustre.setStops({{0, colour.lighter(135)}, {0.35, colour.darker(110)}, {1, colour.darker(220)}});
  fillRounded(painter, inset(box, 0.03), 0.5, lustre, QPen(colour.lighter(130), box.width() * 0.02));
  return inset(box, 0.22);
}

// Draws an outline given in hundredths of the box, with an engraved copy of it just inside.
void paintTablet(QPainter& painter, const QRectF& box, const QPolygonF& outline, const QColor& colour) {
  // Puts the origin at the centre with 50 units to each side. Callers go on drawing in these
  // units, with the pen and empty brush left here, until paintGround restores the painter.
  painter.translate(box.center());
  painter.scale(box.width() / 100, box.height() / 100);
  painter.setPen(QPen(colour.darker(260), 1.5));
  painter.setBrush(downward(outline.boundingRect(), colour, colour.darker(135)));
  painter.drawPolygon(outline);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colourNamed("cinnabar"), 2));
  painter.drawPolygon(QTransform::fromScale(0.83, 0.89).map(outline));
}

QRectF paintToken(QPainter& painter, const QRectF& box, const QColor& colour) {
  paintTablet(painter, box, {{{0, -49}, {35, -29}, {30, 38}, {20, 48}, {-20, 48}, {-30, 38}, {-35, -29}}}, colour);
  painter.setBrush(colourNamed("ink"));
  painter.drawEllipse(QPointF(0, -31), 4, 4);
  // In the box's own coordinates, moved down to clear the dot: in a box of 100 the room begins at
  // 33, and the dot's outline is centred on 23 at its lowest.
  return inset(box, 0.27).translated(0, box.height() * 0.06);
}

QRectF paintCharm(QPainter& painter, const QRectF& box, const QColor& colour) {
  paintTablet(painter, box, {{{-31, -49}, {31, -49}, {31, 49}, {-31, 49}}}, colour);
  for (const qreal y : {-31, 31}) {
    painter.drawPolyline(QPolygonF{{{-18, y - 4}, {-9, y + 4}, {0, y - 4}, {9, y + 4}, {18, y - 4}}});
  }
  return inset(box, 0.29);
}

QRectF paintShape(QPainter& painter, const QRectF& box, Ground ground, const QColor& colour) {
  switch (ground) {
    case Ground::None: break;
    case Ground::Seal: return paintSeal(painter, box, colour, 0.13);
    case Ground::Round: return paintSeal(painter, box, colour, 0.5);
    case Ground::Plate: return paintPlate(painter, box, colour);
    case Ground::Banner: return paintBanner(painter, box, colour);
    case Ground::Glow: return paintGlow(painter, squareIn(box), colour);
    case Ground::Pearl: return paintPearl(painter, squareIn(box), colour);
    case Ground::Token: return paintToken(painter, squareIn(box), colour);
    case Ground::Charm: return paintCharm(painter, squareIn(box), colour);
  }
  return box;
}

}  // namespace

QSizeF groundSize(Ground ground) {
  if (ground == Ground::Plate) return {220, 88};
  if (ground == Ground::Banner) return {1080, 240};
  return {128, 128};
}

QRectF paintGround(QPainter& painter, const QRectF& box, Ground ground, const QColor& colour) {
  painter.save();
  const QRectF room = paintShape(painter, box, ground, colour);
  painter.restore();
  return room;
}

QRectF squareIn(const QRectF& box) {
  QRectF square(0, 0, shortSide(box), shortSide(box));
  // A box of 220 by 88 gives a square of 88 whose left edge is 66 in.
  square.moveCenter(box.center());
  return square;
}

}  // namespace engine::pictures
