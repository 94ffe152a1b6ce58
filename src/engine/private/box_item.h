// The item behind a Box: a filled rectangle, rounded, edged or shaded if asked.
#pragma once

#include <QColor>
#include <QGradient>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

namespace engine {

class BoxItem;

// How a box looks at a size in pixels. Drawn once for each look, and shared by every box alike.
struct BoxLook {
  QSize pixels;
  qreal radius = 0, edge = 0;
  QColor colour, edgeColour;
  QGradientStops stops;
  bool horizontal = false;

  QImage drawn() const;

 private:
  bool opaque() const;
  QString key() const;
  QImage paint() const;
};

// `border { width: 2; color: Theme.gold }`, drawn inside the box.
class BoxBorder : public QObject {
  Q_OBJECT
  Q_PROPERTY(qreal width MEMBER width WRITE setWidth NOTIFY changed)
  Q_PROPERTY(QColor color MEMBER color WRITE setColor NOTIFY changed)

 public:
  explicit BoxBorder(BoxItem& box);
  void setWidth(qreal value);
  void setColor(const QColor& value);

  qreal width = 0;
  QColor color = Qt::black;

 Q_SIGNALS:
  void changed();

 private:
  BoxItem& box_;
};

// Drawn once for each size and look, and shared by every box alike, where the scene graph's own rectangle would keep
// a picture of its own for each one, shown or hidden. A hidden box gives its texture back.
class BoxItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color_ WRITE setColor NOTIFY lookChanged)
  Q_PROPERTY(qreal radius MEMBER radius_ WRITE setRadius NOTIFY lookChanged)
  Q_PROPERTY(engine::BoxBorder* border READ border CONSTANT)
  // A Gradient { GradientStop … }, vertical unless its orientation says otherwise.
  Q_PROPERTY(QObject* gradient READ gradient WRITE setGradient NOTIFY lookChanged)
  // What `color` fades to, downwards: the look of a two-stop gradient without the three objects that it takes.
  Q_PROPERTY(QColor fadeTo MEMBER fadeTo_ WRITE setFadeTo NOTIFY lookChanged)

 public:
  BoxItem();

  void setColor(const QColor& value);
  void setRadius(qreal value);
  BoxBorder* border();
  QObject* gradient() const { return gradient_; }
  void setGradient(QObject* value);
  void setFadeTo(const QColor& value);

 public Q_SLOTS:
  void redraw();

 Q_SIGNALS:
  void lookChanged();

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

  QColor color_ = Qt::white;
  qreal radius_ = 0;
  QColor fadeTo_;
  BoxBorder* border_ = nullptr;  // a child, as the QML engine expects of what a property hands it; made when asked for
  QPointer<QObject> gradient_;
  QMetaObject::Connection gradientChanges_;
  qint64 shownImage_ = 0;
  bool plainNode_ = false;
};

}  // namespace engine
