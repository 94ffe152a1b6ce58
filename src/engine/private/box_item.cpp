/*
 * Paints boxes for the scene graph. Each setter that finds a new value asks for an update;
 * updatePaintNode then works out the look at the current pixel size and picks a flat rectangle
 * node for one plain colour, or an image node for rounding, an edge or a gradient. The image comes
 * from BoxLook, under a key by which equal looks share it. The item remembers which kind of node
 * and which image it showed last, and keeps both while they still serve.
 */
#include "engine/private/box_item.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include "engine/private/control_items.h"
#include "engine/private/stage.h"

namespace engine {

bool BoxLook::opaque() const {
  if (stops.isEmpty()) return colour.alpha() == 255;
  return std::ranges::all_of(stops, [](const auto& stop) { return stop.second.alpha() == 255; });
}

// Whatever paint() reads must be in here: a field left out would let two looks that differ only in
// it share one image.
QString BoxLook::key() const {
  auto key = QString("box %1x%2 %3 %4 %5 %6 %7")
                 .arg(pixels.width())
                 .arg(pixels.height())
                 .arg(radius)
                 .arg(edge)
                 .arg(colour.rgba())
                 .arg(edgeColour.rgba())
                 .arg(horizontal);
  for (const auto& [at, stopColour] : stops) key += QString(" %1:%2").arg(at).arg(stopColour.rgba());
  return key;
}

QImage BoxLook::drawn() const {
  return sharedImage(
      key(), [&] { return paint(); }, Drawn::box);
}

QImage BoxLook::paint() const {
  auto image = blankImage(pixels);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF whole{QPointF(), QSizeF(pixels)};
  QBrush fill(colour);
  if (!stops.isEmpty()) {
    QLinearGradient gradient(0, 0, horizontal ? whole.width() : 0, horizontal ? 0 : whole.height());
    gradient.setStops(stops);
    fill = QBrush(gradient);
  }
  QPainterPath outer;
  outer.addRoundedRect(whole, radius, radius);
  if (edge <= 0 || edgeColour.alpha() == 0) {
    painter.fillPath(outer, fill);
    return image;
  }
  // The edge comes off all four sides. A box 10 pixels wide with an edge of 6 leaves -2, which is
  // not valid, so the inner path stays empty and the edge's colour covers the box.
  const auto within = whole.adjusted(edge, edge, -edge, -edge);
  // The inner corners keep the centre of the outer ones: 12 outside with an edge of 3 gives 9
  // inside.
  const qreal innerRadius = std::max<qreal>(0, radius - edge);
  QPainterPath inner;
  if (within.isValid()) inner.addRoundedRect(within, innerRadius, innerRadius);
  if (opaque()) {
    // Laid over the edge's colour, the fill leaves no seam along the inner line.
    painter.fillPath(outer, edgeColour);
    painter.fillPath(inner, fill);
  } else {
    // A translucent fill would let the edge's colour show through, so here the edge is a ring
    // alone: by the odd-even rule the inner path cuts a hole in the outer one.
    QPainterPath ring = outer;
    ring.addPath(inner);
    ring.setFillRule(Qt::OddEvenFill);
    painter.fillPath(ring, edgeColour);
    painter.fillPath(inner, fill);
  }
  return image;
}

namespace {

QGradientStops stopsOf(QObject* gradient) {
  QGradientStops stops;
  if (!gradient) return stops;
  const QQmlListReference list(gradient, "stops");
  for (qsizetype i = 0; i < list.count(); ++i) {
    const auto* stop = list.at(i);
    stops.append({std::clamp(stop->property("position").toReal(), 0.0, 1.0), stop->property("color").value<QColor>()});
  }
  // QGradient wants its stops in ascending order. Those at the same position stay as declared,
  // which decides the colours on either side of a sharp change.
  std::ranges::stable_sort(stops, {}, &QGradientStop::first);
  return stops;
}

}  // namespace

BoxBorder::BoxBorder(BoxItem& box) : QObject(&box), box_(box) {}

void BoxBorder::setWidth(qreal value) {
  if (std::exchange(width, value) == value) return;
  box_.redraw();
  Q_EMIT changed();
}

void BoxBorder::setColor(const QColor& value) {
  if (std::exchange(color, value) == value) return;
  box_.redraw();
  Q_EMIT changed();
}

BoxItem::BoxItem() { setFlag(ItemHasContents); }

BoxBorder* BoxItem::border() {
  if (!border_) border_ = new BoxBorder(*this);
  return border_;
}

void BoxItem::setColor(const QColor& value) {
  if (std::exchange(color_, value) == value) return;
  redraw();
  Q_EMIT lookChanged();
}

void BoxItem::setRadius(qreal value) {
  if (std::exchange(radius_, value) == value) return;
  redraw();
  Q_EMIT lookChanged();
}

void BoxItem::setGradient(QObject* value) {
  if (gradient_ == value) return;
  disconnect(gradientChanges_);
  gradient_ = value;
  // A stop's colour may be bound to the state of what the box belongs to.
  if (value) gradientChanges_ = connect(value, SIGNAL(updated()), this, SLOT(redraw()));
  redraw();
  Q_EMIT lookChanged();
}

void BoxItem::setFadeTo(const QColor& value) {
  if (std::exchange(fadeTo_, value) == value) return;
  redraw();
  Q_EMIT lookChanged();
}

void BoxItem::redraw() { update(); }

QSGNode* BoxItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const qreal pixelsPerUnit = Stage::current().pixelsPerUnit();
  const QSize pixels = (size() * pixelsPerUnit).toSize();
  // fadeTo counts only while no gradient is set.
  const auto stops = fadeTo_.isValid() && !gradient_ ? QGradientStops{{0, color_}, {1, fadeTo_}} : stopsOf(gradient_);
  const bool edged = border_ && border_->width > 0 && border_->color.alpha() > 0;
  const bool seen = isVisible() && !pixels.isEmpty() && (edged || !stops.isEmpty() || color_.alpha() > 0);
  const bool plain = radius_ <= 0 && !edged && stops.isEmpty();
  // The two kinds of node are different classes, and the casts below rely on plainNode_, so a box
  // that changes kind needs a new node.
  if (!seen || (old && plain != plainNode_)) {
    delete old;
    old = nullptr;
    shownImage_ = 0;
    if (!seen) return nullptr;
  }
  plainNode_ = plain;

  if (plain) {
    auto* node = old ? static_cast<QSGRectangleNode*>(old) : window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(color_);
    return node;
  }

  // Units become pixels here. The radius is first held to half the shorter side: 16 on a box of 40
  // by 20 becomes 10, or 20 pixels at 2 pixels a unit.
  const BoxLook look{.pixels = pixels,
                     .radius = std::min(radius_, std::min(width(), height()) / 2) * pixelsPerUnit,
                     .edge = edged ? border_->width * pixelsPerUnit : 0,
                     .colour = color_,
                     .edgeColour = edged ? border_->color : QColor(),
                     .stops = stops,
                     .horizontal = gradient_ && gradient_->property("orientation").toInt() == Qt::Horizontal};
  const auto image = look.drawn();
  auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
  // Another image needs a new texture, and so does a new node, which has none yet. The node owns
  // its texture and frees it when deleted.
  if (std::exchange(shownImage_, image.cacheKey()) != image.cacheKey() || !old) {
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(image));
    node->setFiltering(QSGTexture::Linear);
  }
  node->setRect(boundingRect());
  node->setSourceRect(QRectF(QPointF(), QSizeF(image.size())));
  return node;
}

void BoxItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

void BoxItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged) update();
}

}  // namespace engine
