/*
 * Draws the pictures and button faces of the scene and runs the controls that a player touches. A
 * drawn item gives updatePaintNode an image, the area that it covers and the part to show. Images
 * are shared by path, pixel size, tint and outline, and work done ahead must be named by the same
 * values to be found. Visible items that are scrolled out of view wait in a set until
 * drawWhatCameIntoView lets them draw. In sliders and choices the setters only emit signals, while
 * a player's change also goes through report() to the operation and the listeners.
 */
#include "engine/private/control_items.h"

#include <unordered_set>

#include <QPainter>
#include <QRegularExpression>
#include <QSGImageNode>

#include "engine/log.h"
#include "engine/private/box_item.h"
#include "engine/private/picture_library.h"
#include "engine/private/pixels.h"
#include "engine/private/stage.h"
#include "engine/private/text_item.h"
#include "engine/private/turns.h"

namespace engine {
namespace {

// Lays a black copy of the image four times, shifted along each diagonal, and the image on top.
// The shift is a 64th of the width, but at least 1 pixel: 256 pixels give 4, 40 give 1. The size
// stays the same, so an outline that would pass the border is cut off.
QImage withOutline(const QImage& image) {
  const auto shadow = multiplied(image, Qt::black);
  const int width = std::max(1, image.width() / 64);
  auto result = blankImage(image.size());
  QPainter painter(&result);
  for (const auto direction : {QPoint(1, 1), QPoint(1, -1), QPoint(-1, 1), QPoint(-1, -1)}) {
    painter.drawImage(direction * width, shadow);
  }
  painter.drawImage(0, 0, image);
  return result;
}

QString pictureKey(const QString& path, QSize pixels, const QColor& tint, bool outlined) {
  return QString("%1x%2 %3 %4 ").arg(pixels.width()).arg(pixels.height()).arg(tint.rgba()).arg(outlined) + path;
}

// What a picture's drawing is made into, tinted and then outlined, by name; none for the drawing as it is.
QString lookOf(const QColor& tint, bool outlined) {
  return tint == Qt::white && !outlined ? QString() : QString("%1 %2").arg(tint.rgba()).arg(outlined);
}

// The kind under which a picture so drawn is kept: what is made of a lasting picture, tinted or outlined, is kept as
// any picture is, and the lasting one that it was made of stays.
Drawn keptAs(const QColor& tint, bool outlined, Drawn base) {
  return lookOf(tint, outlined).isEmpty() ? base : Drawn::picture;
}

QImage cachedPicture(const QString& path, QSize pixels, const QColor& tint, bool outlined, Drawn base = Drawn::picture);

// Works back one step at a time: an outlined picture is made from the tinted one, a tinted one
// from the plain one, and the plain one is rendered. Each step goes through cachedPicture, so the
// pictures in between are shared too.
QImage drawnPicture(const QString& path, QSize pixels, const QColor& tint, bool outlined, Drawn base) {
  if (const auto look = lookOf(tint, outlined); !look.isEmpty()) {
    if (auto ahead = pictures::takeDrawnAhead(path, pixels, look)) return *ahead;
  }
  return outlined            ? withOutline(cachedPicture(path, pixels, tint, false, base))
         : tint != Qt::white ? multiplied(cachedPicture(path, pixels, Qt::white, false, base), tint)
                             : pictures::render(path, pixels);
}

QImage cachedPicture(const QString& path, QSize pixels, const QColor& tint, bool outlined, Drawn base) {
  return sharedImage(
      pictureKey(path, pixels, tint, outlined), [&] { return drawnPicture(path, pixels, tint, outlined, base); },
      keptAs(tint, outlined, base));
}

// What is shown but out of view, and so not drawn.
std::unordered_set<DrawnItem*> outOfSight;

// Children go first, since an item's layout may depend on sizes that theirs settle.
void layOutBelow(QQuickItem& item) {
  for (auto* child : item.childItems()) layOutBelow(*child);
  item.ensurePolished();
}

}  // namespace

void DrawnItem::redraw() {
  setFlag(ItemHasContents);
  update();
}

// The set holds bare pointers, and one left behind would dangle.
DrawnItem::~DrawnItem() { outOfSight.erase(this); }

// An item leaves the set when it comes into view or is hidden. A hidden one needs no update here,
// since itemChange asks for one when it is shown again.
void DrawnItem::drawWhatCameIntoView() {
  for (auto it = outOfSight.begin(); it != outOfSight.end();) {
    auto* item = *it;
    if (item->isVisible() && item->outOfView()) {
      ++it;
      continue;
    }
    it = outOfSight.erase(it);
    if (item->isVisible()) item->update();
  }
}

// A text may reach a little beyond its own box, so what lies within a margin of the view counts as in it.
bool DrawnItem::outOfView() const {
  const qreal margin = height() + 64;
  const auto reach = boundingRect().adjusted(-margin, -margin, margin, margin);
  // Only an ancestor that clips can put the item out of view, and one that its reach misses is
  // enough.
  for (const auto* above = parentItem(); above; above = above->parentItem()) {
    if (above->clip() && !mapRectToItem(above, reach).intersects(QRectF(0, 0, above->width(), above->height())))
      return true;
  }
  return false;
}

QSGNode* DrawnItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const bool hidden = isVisible() && outOfView();
  if (hidden) outOfSight.insert(this);
  const auto [image, area, part] = isVisible() && !hidden ? draw(Stage::current().pixelsPerUnit()) : Drawing{};
  if (image.isNull() || part.isEmpty()) {
    delete old;
    return nullptr;
  }

  auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
  if (std::exchange(shownImage_, image.cacheKey()) != image.cacheKey() || !old) {
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(
        image, image.hasAlphaChannel() ? QQuickWindow::CreateTextureOptions() : QQuickWindow::TextureIsOpaque));
    node->setFiltering(QSGTexture::Linear);
  }
  // The part is in units, the texture in pixels. If an area 100 wide is drawn 200 pixels wide, a
  // part that starts 10 in and is 50 wide takes pixels 20 to 120.
  const auto toPixels = QTransform::fromScale(image.width() / area.width(), image.height() / area.height());
  node->setRect(part);
  node->setSourceRect(toPixels.mapRect(part.translated(-area.topLeft())));
  return node;
}

void DrawnItem::geometryChange(const QRectF& now, const QRectF& before) {
  NodeItem::geometryChange(now, before);
  if (now.size() != before.size() && flags() & ItemHasContents) update();
}

void DrawnItem::itemChange(ItemChange change, const ItemChangeData& data) {
  NodeItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged && flags() & ItemHasContents) update();
}

void ImageItem::setSource(const QString& path) {
  if (std::exchange(source, path) == path) return;
  if (!path.isEmpty() && !pictures::has(path)) reportFault("missing picture " + path.toStdString());
  redraw();
  Q_EMIT sourceChanged();
}

// Finds which picture to draw, where, and at how many pixels. A variant that does not exist falls
// back to the source. For a picture of 200 by 100 in an item of 100 by 100, stretch gives 100 by
// 100, cover 200 by 100, and any other fit 100 by 50.
std::optional<ImageItem::Placing> ImageItem::placed(qreal pixelsPerUnit) const {
  const auto path = !variant_.isEmpty() && pictures::has(source + '/' + variant_) ? source + '/' + variant_ : source;
  if (path.isEmpty() || !pictures::has(path) || size().isEmpty()) return std::nullopt;
  const auto mode = fit_ == "stretch" ? Qt::IgnoreAspectRatio
                    : fit_ == "cover" ? Qt::KeepAspectRatioByExpanding
                                      : Qt::KeepAspectRatio;
  QRectF area({}, pictures::naturalSize(path).scaled(size(), mode));
  area.moveCenter(centreOf(*this));
  return Placing{path, area, (area.size() * pixelsPerUnit).toSize().expandedTo({1, 1})};
}

DrawnItem::Drawing ImageItem::draw(qreal pixelsPerUnit) {
  const auto picture = placed(pixelsPerUnit);
  if (!picture) return {};
  // Cuts off what cover lets hang over the item. Then fill keeps that share of the width from the
  // left: 0.25 shows the left quarter, and 0 leaves nothing to draw.
  auto part = picture->area & boundingRect();
  part.setWidth(part.width() * fill);
  return {cachedPicture(picture->path, picture->pixels, tint, outlined_, kept()), picture->area, part};
}

void ImageItem::drawInSpareTime(qreal pixelsPerUnit) const {
  const auto picture = placed(pixelsPerUnit);
  if (!picture) return;
  const auto& [path, area, pixels] = *picture;
  // Key and kind are those that cachedPicture uses, so that draw() finds the result. The work
  // captures values and not the item, which may be gone by the time it runs.
  engine::drawAhead(
      pictureKey(path, pixels, tint, outlined_),
      [path, pixels, tint = tint, outlined = outlined_, base = kept()] {
        return Placed{drawnPicture(path, pixels, tint, outlined, base), {}};
      },
      keptAs(tint, outlined_, kept()), qint64(pixels.width()) * pixels.height() * 4);
}

std::optional<pictures::Wanted> ImageItem::drawAhead(qreal pixelsPerUnit, qint64 fromPixels) const {
  const auto picture = placed(pixelsPerUnit);
  if (!picture) return std::nullopt;
  const auto& [path, area, pixels] = *picture;
  if (qint64(pixels.width()) * pixels.height() < fromPixels) return std::nullopt;
  // What showing it would find drawn already needs no drawing: one drawn ahead all the same would never be taken.
  if (isDrawn(pictureKey(path, pixels, tint, outlined_), keptAs(tint, outlined_, kept()))) return std::nullopt;
  const auto look = lookOf(tint, outlined_);
  // Tinting and outlining a large picture take as long as drawing it: they are done there too.
  const auto finish = [tint = tint, outlined = outlined_](QImage image) {
    // The same steps in the same order as drawnPicture, which takes this result in place of its
    // own.
    if (tint != Qt::white) image = multiplied(std::move(image), tint);
    return outlined ? withOutline(image) : image;
  };
  if (!pictures::drawAhead(path, pixels, look, look.isEmpty() ? nullptr : std::function<QImage(QImage)>(finish))) {
    return std::nullopt;
  }
  return pictures::Wanted{path, pixels, look};
}

SpriteItem::SpriteItem() { setImplicitSize(side_, side_); }

// Its parent may still change size while the rest of it is taken down, when it can no longer place itself.
SpriteItem::~SpriteItem() { followParent(nullptr); }

void SpriteItem::setDx(qreal value) {
  if (std::exchange(dx_, value) == value) return;
  place();
  Q_EMIT dxChanged();
}

void SpriteItem::setDy(qreal value) {
  if (std::exchange(dy_, value) == value) return;
  place();
  Q_EMIT dyChanged();
}

void SpriteItem::setSide(qreal side) {
  if (std::exchange(side_, side) == side) return;
  setImplicitSize(side, side);
  Q_EMIT sideChanged();
}

// The offsets run from the parent's centre to the sprite's: in a parent 200 wide, a sprite 40 wide
// with a dx of 10 goes to x = 80 + 10 = 90.
void SpriteItem::place() {
  const auto* above = parentItem();
  setPosition(
      {((above ? above->width() : 0) - width()) / 2 + dx_, ((above ? above->height() : 0) - height()) / 2 + dy_});
}

void SpriteItem::followParent(QQuickItem* parent) {
  // The former parent's changes of size would otherwise still move the sprite.
  disconnect(parentWidth_);
  disconnect(parentHeight_);
  if (!parent) return;
  parentWidth_ = connect(parent, &QQuickItem::widthChanged, this, &SpriteItem::place);
  parentHeight_ = connect(parent, &QQuickItem::heightChanged, this, &SpriteItem::place);
}

void SpriteItem::geometryChange(const QRectF& now, const QRectF& before) {
  ImageItem::geometryChange(now, before);
  if (now.size() != before.size()) place();
}

void SpriteItem::itemChange(ItemChange change, const ItemChangeData& data) {
  ImageItem::itemChange(change, data);
  if (change != ItemParentHasChanged) return;
  followParent(data.item);
  place();
}

namespace {
ButtonItem::Look buttonLook;
}

// The height is read when a button is made and the colours when it is drawn; nothing here redraws
// buttons that already exist.
void ButtonItem::setLook(const Look& look) { buttonLook = look; }

ButtonItem::ButtonItem() : words_(new TextItem) {
  tag = "UI按钮";
  setPressable(true);
  setFit("stretch");
  setImplicitHeight(buttonLook.height);
  words_->tag = "UI文本";
  words_->setCentred(true);
  words_->setX(12);
  // Owned as well as drawn: an item's children in the scene alone are let go, not deleted, with it.
  words_->setParent(this);
  words_->setParentItem(this);
  connect(this, &NodeItem::disabledChanged, this, [this] {
    words_->setOpacity(disabled ? 0.5 : 1);
    redraw();
  });
  connect(this, &NodeItem::sunkChanged, this, [this] { setScale(1 - 0.06 * sunk()); });
  // A tint darkens the plate as it does a picture.
  connect(this, &ImageItem::lookChanged, this, [this] {
    if (source.isEmpty()) redraw();
  });
  redraw();
  fitToLabel();
}

QString ButtonItem::label() const { return label_; }

// Measured against what the template said last, not against what the label now shows: a binding that runs again and
// says the same leaves what game code has since written there, as it would a text bound to a property of its own.
void ButtonItem::setLabel(const QString& value) {
  if (std::exchange(label_, value) == value) return;
  words_->setText(value);
  fitToLabel();
  Q_EMIT labelChanged();
}

// Compares with what is on show, so it also replaces words written into the text item directly.
// label_ follows, and a later setLabel of the same words changes nothing.
void ButtonItem::showLabel(const QString& value) {
  if (words_->text == value) return;
  label_ = value;
  words_->setText(value);
  fitToLabel();
  Q_EMIT labelChanged();
}

QString ButtonItem::labelName() const { return words_->name; }

void ButtonItem::setLabelName(const QString& value) {
  if (std::exchange(words_->name, value) != value) Q_EMIT words_->nameChanged();
}

int ButtonItem::labelSize() const { return words_->property("size").toInt(); }

void ButtonItem::setLabelSize(int value) {
  if (labelSize() == value) return;
  words_->setSize(value);
  fitToLabel();
  Q_EMIT labelChanged();
}

void ButtonItem::restyle(bool& field, bool value) {
  if (std::exchange(field, value) == value) return;
  if (source.isEmpty()) redraw();
  Q_EMIT faceChanged();
}

void ButtonItem::setQuiet(bool value) { restyle(quiet_, value); }
void ButtonItem::setPlain(bool value) { restyle(plain_, value); }

void ButtonItem::setNarrowest(int value) {
  narrowest_ = value;
  fitToLabel();
}

void ButtonItem::setMargin(int value) {
  margin_ = value;
  fitToLabel();
}

void ButtonItem::fitToLabel() {
  // An estimate, not a measurement: each character counts as wide as the text size. Four at size
  // 30 with a margin of 40 give 160, or the narrowest width if that is more.
  setImplicitWidth(std::max<qreal>(narrowest_, words_->text.size() * labelSize() + margin_));
}

void ButtonItem::geometryChange(const QRectF& now, const QRectF& before) {
  ImageItem::geometryChange(now, before);
  // Leaves 12 units free on each side, to match the x set in the constructor.
  words_->QQuickItem::setSize({now.width() - 24, now.height()});
}

DrawnItem::Drawing ButtonItem::draw(qreal pixelsPerUnit) {
  if (!source.isEmpty()) return ImageItem::draw(pixelsPerUnit);
  const QSize pixels = (QQuickItem::size() * pixelsPerUnit).toSize();
  if (pixels.isEmpty()) return {};
  const bool stone = disabled || plain_;
  const QColor face = stone ? buttonLook.plain : quiet_ ? buttonLook.quiet : buttonLook.main;
  const qreal value = tint.valueF();
  // As the script engine lightens a colour: by a whole percentage.
  const auto lighter = [&](qreal factor) { return face.lighter(qRound(factor * 100)); };
  // The tint's brightness scales the shading: white, with a value of 1, gives 115% of the face at
  // the top and 80% at the bottom, and a value of 0.5 gives 40% at the bottom.
  const BoxLook look{.pixels = pixels,
                     .radius = std::min<qreal>(16, std::min(width(), height()) / 2) * pixelsPerUnit,
                     .edge = buttonLook.edgeWidth * pixelsPerUnit,
                     .colour = lighter(0.2 + 0.95 * value),
                     .edgeColour = stone ? buttonLook.plainEdge : buttonLook.edge,
                     .stops = {{0, lighter(0.2 + 0.95 * value)}, {1, lighter(0.8 * value)}}};
  return {look.drawn(), boundingRect()};
}

// Several changes before the posted function runs make one report. The handle tells whether the
// item has gone meanwhile. The flag is cleared before anything is called, so that a change made by
// a listener is reported in its turn, and the loop runs over a copy because a listener may alter
// the list.
void ChangingItem::report() {
  if (std::exchange(reported_, true)) return;
  postInput([this, node = Node(this)] {
    if (!node) return;
    reported_ = false;
    if (!call.isEmpty()) runOperation(call.toStdString(), argument);
    for (const auto& listener : std::vector(changeListeners)) listener();
  });
}

void SliderItem::setValue(qreal wanted) {
  // While a template is being read, the range may still be to come.
  if (isComponentComplete())
    wanted = std::isnan(wanted) ? minimum : std::clamp(wanted, minimum, std::max(minimum, maximum));
  if (wholeNumbers_) wanted = std::round(wanted);
  if (std::exchange(value, wanted) != wanted) Q_EMIT changed();
}

void SliderItem::mousePressEvent(QMouseEvent* event) {
  Stage::current().canvas().forceActiveFocus();
  // Keeps a scrolling view around the slider from taking over the drag.
  setKeepMouseGrab(true);
  mouseMoveEvent(event);
}

void SliderItem::mouseMoveEvent(QMouseEvent* event) {
  const qreal before = value;
  // A touch at 150 of a width of 200, in a range of 0 to 10, gives 7.5. Beyond the ends the result
  // lies outside the range, and setValue brings it back.
  if (!disabled) setValue(std::lerp(minimum, maximum, event->position().x() / width()));
  if (value != before) report();
}

void InputItem::setText(QString wanted) {
  // Filtering comes before the limit, so dropped characters do not use it up: with 0-9 allowed and
  // a limit of 3, a12b34 becomes 1234 and then 123.
  if (!allowed_.isEmpty()) wanted.remove(QRegularExpression("[^" + allowed_ + "]"));
  // The limit counts UTF-16 units. If the last one kept would be the first half of a surrogate
  // pair, it goes too, so that no half character is left.
  if (limit_ > 0 && wanted.size() > limit_) wanted.truncate(limit_ - wanted[limit_ - 1].isHighSurrogate());
  if (std::exchange(text, wanted) != wanted) Q_EMIT textChanged();
}

ChoiceItem::ChoiceItem() {
  listeners.emplace(Touch::Click, [this](const TouchEvent&) { setOpen(!open); });
  takeTouches();
}

void ChoiceItem::setSelected(int index) {
  if (std::exchange(selected, std::max(0, index)) != selected) Q_EMIT changed();
}

// For a player's choice: unlike setSelected, it closes the list and reports. Picking the selected
// option again only closes it.
void ChoiceItem::pick(int index) {
  const int before = selected;
  setSelected(index);
  setOpen(false);
  if (selected != before) report();
}

void ChoiceItem::setOpen(bool on) {
  if (std::exchange(open, on) != on) Q_EMIT changed();
}

ChoiceOptionItem::ChoiceOptionItem() {
  listeners.emplace(Touch::Click, [this](const TouchEvent&) {
    // Looked up at the click, since the option has no place in the tree while it is constructed.
    // With no choice above it, the click does nothing.
    for (auto* above = parentNode(); above; above = above->parentNode()) {
      if (auto* choice = qobject_cast<ChoiceItem*>(above)) return choice->pick(position);
    }
  });
  takeTouches();
}

qreal ScrollItem::offset() const { return view->property(horizontal ? "contentX" : "contentY").toReal(); }

void ScrollItem::setOffset(qreal offset) {
  view->setProperty(horizontal ? "contentX" : "contentY", std::clamp(offset, 0.0, range()));
}

qreal ScrollItem::range() {
  // The content's size may still wait for a layout, so that is done first. Content of 900 in a
  // view of 600 can scroll by 300; content that fits gives 0.
  layOutBelow(*view);
  const qreal content = view->property(horizontal ? "contentWidth" : "contentHeight").toReal();
  return std::max(0.0, content - (horizontal ? view->width() : view->height()));
}

}  // namespace engine
