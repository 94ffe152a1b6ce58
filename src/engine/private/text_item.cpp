#include "engine/private/text_item.h"

#include <functional>

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include "engine/markup.h"
#include "engine/private/pixels.h"

namespace engine {
namespace {

constexpr qreal kLineHeight = 1.3, kWrappedLineHeight = 1.42;
constexpr qreal kUnbounded = 1e6;
constexpr qreal kLargestTexture = 8192;

// The rim: the glyphs' own coverage, grown and filled with the outline colour. Stroking the glyphs' paths instead
// looks the same and costs ten times as much, for a Chinese glyph is made of many small curves.
// The coverage is painted in colour, whose alpha is the same, because glyphs are painted three times as fast so.
void drawRim(QImage& image, const std::function<void(QPainter&)>& glyphs, qreal radius, const QColor& colour) {
  QImage coverage = blankImage(image.size());
  QPainter painter(&coverage);
  glyphs(painter);
  painter.end();

  fillByCoverage(image, grownBy(coverage, radius), colour);
}

TextItem::Look defaultLook;

qreal rimFor(int points) { return points / 12.0; }
qreal marginFor(qreal rim) { return std::ceil(rim) + 2; }
// Twice the pixels in a small window: text seldom lies on whole pixels, and would blur.
qreal sharpnessFor(qreal pixelsPerUnit) { return pixelsPerUnit * (pixelsPerUnit < 1 ? 2 : 1); }

// Word joiners between the characters, which are drawn as nothing and forbid a break on either side.
QString unbroken(const QString& text) {
  QString joined;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool within = i > 0 && !text.at(i).isLowSurrogate() && text.at(i) != QChar::LineSeparator &&
                        text.at(i - 1) != QChar::LineSeparator;
    if (within) joined += QChar(0x2060);
    joined += text.at(i);
  }
  return joined;
}

// Lines of text, one under another from the origin, each starting at x = 0.
struct Block {
  std::unique_ptr<QTextLayout> layout;
  QSizeF size;
};

}  // namespace

// Everything that a text's drawing is made from, copied out of its item, so that it can be drawn later, as it is now,
// whatever the item says by then, and on the thread that renders.
struct TextItem::Lettering {
  QString text, typeface;
  qreal width = 0, height = 0;
  bool widthValid = false, heightValid = false;
  int size = 34, smallest = 1, align = Qt::AlignLeft;
  bool literal = false, bold = false, wrap = false, centred = false, middle = false;
  bool horizontal = false, rimmed = false, onDark = true;
  QColor color, from, to, outline, bright, dim;

  std::string markup() const { return literal ? engine::literal(text.toStdString()) : text.toStdString(); }
  // Without a box of its own, as large as what it says.
  QSizeF naturalSize() const { return layOut(markup(), size).size; }
  void fitBoxToText();
  // Everything that the drawing depends on.
  QString key(qreal pixelsPerUnit) const;
  Placed drawn(qreal pixelsPerUnit) const;
  qint64 mostBytes(qreal pixelsPerUnit) const;  // of its drawing, filling its box

 private:
  Block layOut(const std::string& markup, int size) const;
  bool fits(const Block& block) const;
  Block fitted() const;
  void paint(QPainter& painter, const Block& block) const;
  QColor readable(const QColor& color) const;
};

void TextItem::setDefaultLook(const Look& look) { defaultLook = look; }

TextItem::TextItem()
    : color(defaultLook.color),
      typeface_(defaultLook.typeface),
      size_(defaultLook.size),
      smallest_(defaultLook.smallest),
      outline_(defaultLook.outline),
      bright_(defaultLook.bright),
      dim_(defaultLook.dim) {}

void TextItem::componentComplete() {
  DrawnItem::componentComplete();
  measure();
}

void TextItem::geometryChange(const QRectF& now, const QRectF& before) {
  DrawnItem::geometryChange(now, before);
  if (wrap_ && now.width() != before.width()) measure();
}

TextItem::Lettering TextItem::lettering() const {
  return {.text = text,
          .typeface = typeface_,
          .width = width(),
          .height = height(),
          .widthValid = widthValid(),
          .heightValid = heightValid(),
          .size = size_,
          .smallest = smallest_,
          .align = align_,
          .literal = literal_,
          .bold = bold_,
          .wrap = wrap_,
          .centred = centred_,
          .middle = middle_,
          .horizontal = horizontal_,
          .rimmed = rimmed_,
          .onDark = onDark_,
          .color = color,
          .from = gradientFrom,
          .to = gradientTo_,
          .outline = outline_,
          .bright = bright_,
          .dim = dim_};
}

void TextItem::measure() {
  if (!isComponentComplete()) return;
  redraw();
  if (widthValid() && heightValid()) return;
  const auto natural = lettering().naturalSize();
  setImplicitSize(std::ceil(natural.width()), std::ceil(natural.height()));
}

// As measuring the item would size it, saying what it says now.
void TextItem::Lettering::fitBoxToText() {
  if (widthValid && heightValid) return;
  const auto natural = naturalSize();
  if (!widthValid) width = std::ceil(natural.width());
  if (!heightValid) height = std::ceil(natural.height());
}

std::string TextItem::drawnText() const { return withoutMarkup(lettering().markup()); }

// A screen shown again, and the rows of a list that say the same, find their texts drawn.
DrawnItem::Drawing TextItem::draw(qreal pixelsPerUnit) {
  if (text.isEmpty() || width() <= 0) return {};
  const auto lettering = this->lettering();
  auto [image, area] = sharedPlaced(
      lettering.key(pixelsPerUnit), [&] { return lettering.drawn(pixelsPerUnit); }, Drawn::text);
  return {std::move(image), area};
}

void TextItem::drawAhead(const QString& wanted, qreal pixelsPerUnit) const {
  if (wanted.isEmpty() || !isComponentComplete()) return;
  auto lettering = this->lettering();
  lettering.text = wanted;
  lettering.fitBoxToText();
  if (lettering.width <= 0) return;
  engine::drawAhead(
      lettering.key(pixelsPerUnit), [lettering, pixelsPerUnit] { return lettering.drawn(pixelsPerUnit); }, Drawn::text,
      lettering.mostBytes(pixelsPerUnit));
}

Block TextItem::Lettering::layOut(const std::string& markup, int size) const {
  const qreal lineHeight = size * (wrap ? kWrappedLineHeight : kLineHeight);
  QFont font(typeface, -1, bold ? QFont::Bold : QFont::Normal);
  font.setPixelSize(std::max(1, size));
  font.setHintingPreference(QFont::PreferNoHinting);

  QString plain;
  QList<QTextLayout::FormatRange> formats;
  for (const auto& run : parseMarkup(markup)) {
    auto piece = QString::fromStdString(run.text).replace('\n', QChar::LineSeparator);
    // A coloured run is most often a name, which must not be cut in two. One that takes up much of a line breaks as
    // any text does, rather than leave a line all but empty.
    if (run.color && wrap && widthValid && QFontMetricsF(font).horizontalAdvance(piece) <= width / 2) {
      piece = unbroken(piece);
    }
    QTextCharFormat format;
    if (run.bold) format.setFontWeight(QFont::Bold);
    if (run.color) format.setForeground(readable(toQt(*run.color)));
    formats.append({int(plain.size()), int(piece.size()), format});
    plain += piece;
  }
  if (plain.isEmpty()) return {nullptr, {0, lineHeight}};

  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setFlags(wrap ? QTextOption::Flags() : QTextOption::IncludeTrailingSpaces);

  Block block{std::make_unique<QTextLayout>(plain, font), {0, 0}};
  auto& layout = *block.layout;
  layout.setFormats(formats);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  for (auto line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(wrap && widthValid && width > 0 ? width : kUnbounded);
    line.setPosition({0, block.size.height() + (lineHeight - line.height()) / 2});
    block.size = {std::max(block.size.width(), line.naturalTextWidth()), block.size.height() + lineHeight};
  }
  layout.endLayout();
  return block;
}

bool TextItem::Lettering::fits(const Block& block) const {
  const bool oneLine = !block.layout || block.layout->lineCount() == 1;
  return block.size.width() <= width + 1 && (oneLine || block.size.height() <= height + 1);
}

Block TextItem::Lettering::fitted() const {
  const auto whole = markup();
  int points = size;
  auto block = layOut(whole, points);
  while (!fits(block) && points > smallest) block = layOut(whole, points = std::max(smallest, points - 2));
  if (fits(block)) return block;

  const auto shortened = [&](int length) { return layOut(markupPrefix(whole, length) + "…", points); };
  const auto lengths = std::views::iota(1, count(characters(withoutMarkup(whole))) + 1);
  const auto tooLong = std::ranges::partition_point(lengths, [&](int length) { return fits(shortened(length)); });
  return shortened(tooLong - lengths.begin());
}

QString TextItem::Lettering::key(qreal pixelsPerUnit) const {
  QString key;
  const auto add = [&](auto value) {
    if constexpr (std::is_same_v<decltype(value), QColor>) {
      key += value.isValid() ? QString::number(quint64(value.rgba64()), 16) : QString("-");
    } else if constexpr (std::is_floating_point_v<decltype(value)>) {
      key += QString::number(value, 'g', 15);
    } else {
      key += QString::number(value);
    }
    key += ' ';
  };
  for (const auto number : {width, height, pixelsPerUnit}) add(number);
  for (const int number : {size, smallest, align}) add(number);
  for (const bool flag : {widthValid, heightValid, literal, bold, wrap, centred, middle, horizontal, rimmed, onDark}) {
    add(int(flag));
  }
  for (const auto& colour : {color, from, to, outline, bright, dim}) add(colour);
  return key + typeface + '\n' + text;
}

Placed TextItem::Lettering::drawn(qreal pixelsPerUnit) const {
  const auto block = fitted();
  if (!block.layout) return {};

  const qreal across = centred || align == Qt::AlignHCenter ? 0.5 : align == Qt::AlignRight ? 1 : 0;
  const qreal down = wrap && !centred && !middle ? 0 : 0.5;
  for (int i = 0; i < block.layout->lineCount(); ++i) {
    auto line = block.layout->lineAt(i);
    line.setPosition({(block.size.width() - line.naturalTextWidth()) * across, line.y()});
  }

  const qreal rim = rimmed ? rimFor(block.layout->font().pixelSize()) : 0;
  const qreal margin = marginFor(rim);
  const QPointF origin(std::round((width - block.size.width()) * across),
                       std::round((height - block.size.height()) * down));
  const qreal sharpness = std::min(sharpnessFor(pixelsPerUnit), kLargestTexture / (block.size.height() + 2 * margin));
  auto image = blankImage((block.size.grownBy(QMarginsF() + margin) * sharpness).toSize().expandedTo({1, 1}));

  const auto placed = [&](QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(sharpness, sharpness);
    painter.translate(margin, margin);
  };
  if (rim > 0) {
    drawRim(
        image,
        [&](QPainter& painter) {
          placed(painter);
          block.layout->draw(&painter, {});
        },
        rim * sharpness, outline);
  }
  QPainter painter(&image);
  placed(painter);
  paint(painter, block);
  painter.end();
  if (from.isValid() && color != Qt::white) image = multiplied(image, color);
  return {image, QRectF(origin - QPointF(margin, margin), QSizeF(image.size()) / sharpness)};
}

qint64 TextItem::Lettering::mostBytes(qreal pixelsPerUnit) const {
  const qreal margin = marginFor(rimmed ? rimFor(size) : 0), sharpness = sharpnessFor(pixelsPerUnit);
  return qint64((width + 2 * margin) * sharpness) * qint64((height + 2 * margin) * sharpness) * 4;
}

void TextItem::Lettering::paint(QPainter& painter, const Block& block) const {
  QLinearGradient gradient(0, 0.2 * block.size.height(), horizontal ? block.size.width() : 0,
                           (horizontal ? 0.2 : 0.85) * block.size.height());
  gradient.setStops({{0, from}, {1, to}});
  painter.setPen(QPen(from.isValid() ? QBrush(gradient) : QBrush(readable(color)), 1));
  block.layout->draw(&painter, {});
}

QColor TextItem::Lettering::readable(const QColor& color) const {
  constexpr float kDarkest = 0.56f;
  const auto luma = [](const QColor& c) { return 0.3f * c.redF() + 0.59f * c.greenF() + 0.11f * c.blueF(); };
  if (!onDark || luma(color) >= kDarkest) return color;

  auto lighter = color;
  if (color.valueF() * color.hsvSaturationF() < 0.12f) {
    lighter = luma(color) < 0.25f ? bright : dim;
  } else {
    // Full brightness first, then towards white only as far as it takes.
    lighter = QColor::fromHsvF(color.hsvHueF(), color.hsvSaturationF(), std::max(color.valueF(), 0.85f));
    const float white = std::max(0.f, (kDarkest - luma(lighter)) / (1 - luma(lighter)));
    lighter.setRgbF(std::lerp(lighter.redF(), 1.f, white), std::lerp(lighter.greenF(), 1.f, white),
                    std::lerp(lighter.blueF(), 1.f, white));
  }
  lighter.setAlphaF(color.alphaF());
  return lighter;
}

}  // namespace engine
