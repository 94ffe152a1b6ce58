#include "engine/private/text_item.h"

#include <functional>

#include <QPainter>

#include "engine/markup.h"
#include "engine/private/grown.h"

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

}  // namespace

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

void TextItem::measure() {
  if (!isComponentComplete()) return;
  redraw();
  if (widthValid() && heightValid()) return;
  const auto natural = layOut(markup(), size_).size;
  setImplicitSize(std::ceil(natural.width()), std::ceil(natural.height()));
}

std::string TextItem::markup() const { return literal_ ? literal(text.toStdString()) : text.toStdString(); }

std::string TextItem::drawnText() const { return withoutMarkup(markup()); }

TextItem::Block TextItem::layOut(const std::string& markup, int size) const {
  const qreal lineHeight = size * (wrap_ ? kWrappedLineHeight : kLineHeight);
  QString plain;
  QList<QTextLayout::FormatRange> formats;
  for (const auto& run : parseMarkup(markup)) {
    const auto piece = QString::fromStdString(run.text).replace('\n', QChar::LineSeparator);
    QTextCharFormat format;
    if (run.bold) format.setFontWeight(QFont::Bold);
    if (run.color) format.setForeground(readable(toQt(*run.color)));
    formats.append({int(plain.size()), int(piece.size()), format});
    plain += piece;
  }
  if (plain.isEmpty()) return {nullptr, {0, lineHeight}};

  QFont font(typeface_, -1, bold_ ? QFont::Bold : QFont::Normal);
  font.setPixelSize(std::max(1, size));
  font.setHintingPreference(QFont::PreferNoHinting);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setFlags(wrap_ ? QTextOption::Flags() : QTextOption::IncludeTrailingSpaces);

  Block block{std::make_unique<QTextLayout>(plain, font), {0, 0}};
  auto& layout = *block.layout;
  layout.setFormats(formats);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  for (auto line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(wrap_ && widthValid() && width() > 0 ? width() : kUnbounded);
    line.setPosition({0, block.size.height() + (lineHeight - line.height()) / 2});
    block.size = {std::max(block.size.width(), line.naturalTextWidth()), block.size.height() + lineHeight};
  }
  layout.endLayout();
  return block;
}

bool TextItem::fits(const Block& block) const {
  const bool oneLine = !block.layout || block.layout->lineCount() == 1;
  return block.size.width() <= width() + 1 && (oneLine || block.size.height() <= height() + 1);
}

TextItem::Block TextItem::fitted() const {
  const auto whole = markup();
  int size = size_;
  auto block = layOut(whole, size);
  while (!fits(block) && size > smallest_) block = layOut(whole, size = std::max(smallest_, size - 2));
  if (fits(block)) return block;

  const auto shortened = [&](int length) { return layOut(markupPrefix(whole, length) + "…", size); };
  const auto lengths = std::views::iota(1, count(characters(drawnText())) + 1);
  const auto tooLong = std::ranges::partition_point(lengths, [&](int length) { return fits(shortened(length)); });
  return shortened(tooLong - lengths.begin());
}

// A screen shown again, and the rows of a list that say the same, find their texts drawn.
DrawnItem::Drawing TextItem::draw(qreal pixelsPerUnit) {
  if (text.isEmpty() || width() <= 0) return {};
  auto [image, area] = sharedPlaced(
      drawingKey(pixelsPerUnit), [&] { return drawn(pixelsPerUnit); }, Drawn::text);
  return {std::move(image), area};
}

QString TextItem::drawingKey(qreal pixelsPerUnit) const {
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
  for (const auto number : {width(), height(), pixelsPerUnit}) add(number);
  for (const int number : {size_, smallest_, align_}) add(number);
  for (const bool flag :
       {widthValid(), heightValid(), literal_, bold_, wrap_, centred_, middle_, horizontal_, rimmed_, onDark_}) {
    add(int(flag));
  }
  for (const auto& colour : {color, gradientFrom, gradientTo_, outline_, bright_, dim_}) add(colour);
  return key + typeface_ + '\n' + text;
}

Placed TextItem::drawn(qreal pixelsPerUnit) const {
  const auto block = fitted();
  if (!block.layout) return {};

  const qreal across = centred_ || align_ == Qt::AlignHCenter ? 0.5 : align_ == Qt::AlignRight ? 1 : 0;
  const qreal down = wrap_ && !centred_ && !middle_ ? 0 : 0.5;
  for (int i = 0; i < block.layout->lineCount(); ++i) {
    auto line = block.layout->lineAt(i);
    line.setPosition({(block.size.width() - line.naturalTextWidth()) * across, line.y()});
  }

  const qreal rim = rimmed_ ? block.layout->font().pixelSize() / 12.0 : 0;
  const qreal margin = std::ceil(rim) + 2;
  const QPointF origin(std::round((width() - block.size.width()) * across),
                       std::round((height() - block.size.height()) * down));
  // Twice the pixels in a small window: text seldom lies on whole pixels, and would blur.
  const qreal sharpness =
      std::min(pixelsPerUnit * (pixelsPerUnit < 1 ? 2 : 1), kLargestTexture / (block.size.height() + 2 * margin));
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
        rim * sharpness, outline_);
  }
  QPainter painter(&image);
  placed(painter);
  paint(painter, block);
  painter.end();
  if (gradientFrom.isValid() && color != Qt::white) image = multiplied(image, color);
  return {image, QRectF(origin - QPointF(margin, margin), QSizeF(image.size()) / sharpness)};
}

void TextItem::paint(QPainter& painter, const Block& block) const {
  QLinearGradient gradient(0, 0.2 * block.size.height(), horizontal_ ? block.size.width() : 0,
                           (horizontal_ ? 0.2 : 0.85) * block.size.height());
  gradient.setStops({{0, gradientFrom}, {1, gradientTo_}});
  painter.setPen(QPen(gradientFrom.isValid() ? QBrush(gradient) : QBrush(readable(color)), 1));
  block.layout->draw(&painter, {});
}

QColor TextItem::readable(const QColor& color) const {
  constexpr float kDarkest = 0.56f;
  const auto luma = [](const QColor& c) { return 0.3f * c.redF() + 0.59f * c.greenF() + 0.11f * c.blueF(); };
  if (!onDark_ || luma(color) >= kDarkest) return color;

  auto lighter = color;
  if (color.valueF() * color.hsvSaturationF() < 0.12f) {
    lighter = luma(color) < 0.25f ? bright_ : dim_;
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
