// The items behind the controls. They hold the state; the kit gives most of them their looks.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include <QColor>
#include <QImage>

#include "engine/private/drawn_images.h"
#include "engine/private/node_item.h"
#include "engine/private/picture_library.h"

namespace engine {

inline QColor toQt(Color color) {
  const auto unit = [](float channel) { return std::clamp(channel, 0.f, 1.f); };
  return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

inline Color fromQt(const QColor& color) { return {color.redF(), color.greenF(), color.blueF(), color.alphaF()}; }

// An item that draws one image, made for the pixels that it has on the screen. One that lies wholly outside what an
// ancestor clips to, such as the rows of a long list scrolled out of view, is not drawn until it comes into view.
class DrawnItem : public NodeItem {
  Q_OBJECT

 public:
  ~DrawnItem() override;
  // Before each frame is drawn, once everything has moved: has what came into view drawn in that frame.
  static void drawWhatCameIntoView();

 protected:
  struct Drawing {
    QImage image;
    QRectF area;         // Where the whole image lies in the item.
    QRectF part = area;  // How much of that is shown.
  };
  virtual Drawing draw(qreal /*pixelsPerUnit*/) { return {}; }

  void redraw();
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  bool outOfView() const;

  qint64 shownImage_ = 0;
};

class ImageItem : public DrawnItem {
  Q_OBJECT
  Q_PROPERTY(QString source MEMBER source WRITE setSource NOTIFY sourceChanged)
  // Draws "<source>/<variant>" where there is such a picture.
  Q_PROPERTY(QString variant MEMBER variant_ WRITE setVariant NOTIFY lookChanged)
  Q_PROPERTY(QColor tint MEMBER tint WRITE setTint NOTIFY lookChanged)
  Q_PROPERTY(qreal fill MEMBER fill WRITE setFill NOTIFY lookChanged)
  Q_PROPERTY(bool outlined MEMBER outlined_ WRITE setOutlined NOTIFY lookChanged)
  // "contain", "cover" or "stretch".
  Q_PROPERTY(QString fit MEMBER fit_ WRITE setFit NOTIFY lookChanged)
  // Its picture, once drawn, is kept before all others, shown or not, for the landscapes that lie behind many
  // screens; tinted or outlined, what is kept so is the picture that it was made of.
  Q_PROPERTY(bool lasting MEMBER lasting_ WRITE setLasting NOTIFY lookChanged)

 public:
  std::string kind() const override { return pressable ? "button" : "image"; }
  void setSource(const QString& path);
  void setVariant(const QString& value) { restyle(variant_, value); }
  void setTint(const QColor& value) { restyle(tint, value); }
  void setFill(qreal value) { restyle(fill, value); }
  void setOutlined(bool value) { restyle(outlined_, value); }
  void setFit(const QString& value) { restyle(fit_, value); }
  void setLasting(bool value) { restyle(lasting_, value); }
  // Starts drawing its picture on another thread, as it now stands, unless it is drawn already or has fewer than
  // `fromPixels` pixels. Says what it started, if anything.
  std::optional<pictures::Wanted> drawAhead(qreal pixelsPerUnit, qint64 fromPixels = 0) const;
  // Has its picture, as it now stands, drawn on this thread in the time that frames leave over.
  void drawInSpareTime(qreal pixelsPerUnit) const;

  QString source;
  QColor tint = Qt::white;
  qreal fill = 1;

 Q_SIGNALS:
  void sourceChanged();
  void lookChanged();

 protected:
  Drawing draw(qreal pixelsPerUnit) override;

 private:
  struct Placing {
    QString path;
    QRectF area;   // in its own units
    QSize pixels;  // that it is drawn at
  };
  // The picture that it shows, and where.
  std::optional<Placing> placed(qreal pixelsPerUnit) const;
  Drawn kept() const { return lasting_ ? Drawn::lasting : Drawn::picture; }
  template <class T>
  void restyle(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Q_EMIT lookChanged();
    if (!source.isEmpty()) redraw();
  }

  QString variant_, fit_ = "contain";
  bool outlined_ = false, lasting_ = false;
};

// A picture that stands by its centre, `dx` and `dy` from its parent's centre, `size` units square unless given a
// width and height. An effect is made of dozens of them, and a battle shows many effects at once, so each places
// itself, which costs less than a binding would: its `x`, `y` and anchors are its own, and not for templates to set.
class SpriteItem : public ImageItem {
  Q_OBJECT
  Q_PROPERTY(qreal dx MEMBER dx_ WRITE setDx NOTIFY dxChanged)
  Q_PROPERTY(qreal dy MEMBER dy_ WRITE setDy NOTIFY dyChanged)
  Q_PROPERTY(qreal size MEMBER side_ WRITE setSide NOTIFY sideChanged)

 public:
  SpriteItem();
  ~SpriteItem() override;
  void setDx(qreal value);
  void setDy(qreal value);
  void setSide(qreal side);

 Q_SIGNALS:
  void dxChanged();
  void dyChanged();
  void sideChanged();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void place();
  void followParent(QQuickItem* parent);

  qreal dx_ = 0, dy_ = 0, side_ = 96;
  QMetaObject::Connection parentWidth_, parentHeight_;
};

class TextItem;

// A button: a plate drawn as a box, cinnabar, jade when `quiet`, stone when `plain` or disabled, or the picture that
// the screen sets in its place; its label on top, its first child. What a kit control would make of a picture, a box
// and a text with a dozen bindings among them is one item and its text here, since there are thousands of buttons.
class ButtonItem : public ImageItem {
  Q_OBJECT
  Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
  // Makes the label a text of the screen.
  Q_PROPERTY(QString labelName READ labelName WRITE setLabelName)
  Q_PROPERTY(int size READ labelSize WRITE setLabelSize NOTIFY labelChanged)
  Q_PROPERTY(bool quiet MEMBER quiet_ WRITE setQuiet NOTIFY faceChanged)
  Q_PROPERTY(bool plain MEMBER plain_ WRITE setPlain NOTIFY faceChanged)
  // It is as wide as its label, and as `narrowest` at the least; `margin` is what the label leaves on both sides.
  Q_PROPERTY(int narrowest MEMBER narrowest_ WRITE setNarrowest)
  Q_PROPERTY(int margin MEMBER margin_ WRITE setMargin)

 public:
  // The theme's, once it has been read.
  struct Look {
    QColor main = Qt::red, quiet = Qt::darkGreen, plain = Qt::darkGray, edge = Qt::yellow, plainEdge = Qt::gray;
    qreal edgeWidth = 3, height = 88;
  };
  static void setLook(const Look& look);

  ButtonItem();

  QString label() const;
  void setLabel(const QString& value);
  // Shows that, whatever game code has written on the label since the template last gave it.
  void showLabel(const QString& value);
  QString labelName() const;
  void setLabelName(const QString& value);
  int labelSize() const;
  void setLabelSize(int value);
  void setQuiet(bool value);
  void setPlain(bool value);
  void setNarrowest(int value);
  void setMargin(int value);

 Q_SIGNALS:
  void labelChanged();
  void faceChanged();

 private:
  Drawing draw(qreal pixelsPerUnit) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void fitToLabel();
  void restyle(bool& field, bool value);

  TextItem* words_;
  QString label_;  // what the `label` was last given; game code may have written another over it since
  bool quiet_ = false, plain_ = false;
  int narrowest_ = 220, margin_ = 64;
};

// A control that tells game code, once a frame at most, that the player has changed it.
class ChangingItem : public NodeItem {
  Q_OBJECT

 public:
  Q_INVOKABLE void report();

  std::vector<std::function<void()>> changeListeners;

 private:
  bool reported_ = false;
};

class SliderItem : public ChangingItem {
  Q_OBJECT
  Q_PROPERTY(qreal value MEMBER value WRITE setValue NOTIFY changed)
  Q_PROPERTY(qreal minimum MEMBER minimum NOTIFY changed)
  Q_PROPERTY(qreal maximum MEMBER maximum NOTIFY changed)
  Q_PROPERTY(qreal fraction READ fraction NOTIFY changed)
  Q_PROPERTY(bool wholeNumbers MEMBER wholeNumbers_)

 public:
  std::string kind() const override { return "slider"; }
  void setValue(qreal wanted);
  qreal fraction() const {
    return maximum > minimum ? std::clamp((value - minimum) / (maximum - minimum), 0.0, 1.0) : 0;
  }

  qreal value = 0, minimum = 0, maximum = 1;

 Q_SIGNALS:
  void changed();

 private:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

  bool wholeNumbers_ = false;
};

class InputItem : public ChangingItem {
  Q_OBJECT
  Q_PROPERTY(QString text MEMBER text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(int limit MEMBER limit_)          // In UTF-16 units; 0 is none.
  Q_PROPERTY(QString allowed MEMBER allowed_)  // The inside of a character class, such as "0-9"; empty is all.
  Q_PROPERTY(bool masked MEMBER masked_ NOTIFY textChanged)

 public:
  std::string kind() const override { return "input"; }
  std::string drawnText() const override { return (masked_ ? QString(text.size(), u'●') : text).toStdString(); }
  void setText(QString wanted);

  QString text;

 Q_SIGNALS:
  void textChanged();

 private:
  int limit_ = 0;
  QString allowed_;
  bool masked_ = false;
};

// A drop-down. A press opens and closes its list; a press on one of its options picks it and closes the list.
class ChoiceItem : public ChangingItem {
  Q_OBJECT
  Q_PROPERTY(QStringList options MEMBER options NOTIFY changed)
  Q_PROPERTY(int selected MEMBER selected WRITE setSelected NOTIFY changed)
  Q_PROPERTY(bool open MEMBER open NOTIFY changed)

 public:
  ChoiceItem();
  std::string kind() const override { return "button"; }
  std::string drawnText() const override {
    return selected >= 0 && selected < options.size() ? options.at(selected).toStdString() : std::string();
  }
  void setSelected(int index);
  void pick(int index);  // As the player does.
  void setOpen(bool on);

  QStringList options;
  int selected = 0;
  bool open = false;

 Q_SIGNALS:
  void changed();
};

// One option of a drop-down's list, which the kit makes.
class ChoiceOptionItem : public NodeItem {
  Q_OBJECT
  Q_PROPERTY(int position MEMBER position)

 public:
  ChoiceOptionItem();
  int position = 0;
};

class ScrollItem : public ChangingItem {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* view MEMBER view)  // A Flickable.
  Q_PROPERTY(bool horizontal MEMBER horizontal NOTIFY horizontalChanged)

 public:
  std::string kind() const override { return "scroll"; }
  qreal offset() const;
  void setOffset(qreal offset);
  qreal range();

  QQuickItem* view = nullptr;
  bool horizontal = false;
  // What the template leaves before and after the content, without what game code reserves.
  std::optional<std::pair<qreal, qreal>> padding;

 Q_SIGNALS:
  void horizontalChanged();
};

}  // namespace engine
