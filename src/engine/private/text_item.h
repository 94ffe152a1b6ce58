// The item behind a Text. It lays out and draws our own markup, so Qt's rich text never sees a string.
#pragma once

#include "engine/private/control_items.h"

namespace engine {

// Without a size of its own it is as large as its text. Given a width, and a height if it wraps, the text shrinks
// as far as `smallest` to fit, and what still does not fit ends in an ellipsis.
class TextItem : public DrawnItem {
  Q_OBJECT
  Q_PROPERTY(QString text MEMBER text WRITE setText NOTIFY changed)
  // Shows tags as they are written: for a label that holds nothing but what another player wrote.
  Q_PROPERTY(bool literal MEMBER literal_ WRITE setLiteral NOTIFY changed)

  Q_PROPERTY(QString typeface MEMBER typeface_ WRITE setTypeface NOTIFY changed)
  Q_PROPERTY(int size MEMBER size_ WRITE setSize NOTIFY changed)
  Q_PROPERTY(int smallest MEMBER smallest_ WRITE setSmallest NOTIFY changed)
  Q_PROPERTY(bool bold MEMBER bold_ WRITE setBold NOTIFY changed)
  Q_PROPERTY(bool wrap MEMBER wrap_ WRITE setWrap NOTIFY changed)
  Q_PROPERTY(int align MEMBER align_ WRITE setAlign NOTIFY lookChanged)  // Text.AlignRight and so on.
  Q_PROPERTY(bool centred MEMBER centred_ WRITE setCentred NOTIFY lookChanged)
  Q_PROPERTY(bool middle MEMBER middle_ WRITE setMiddle NOTIFY lookChanged)  // Wrapped text stands midway down its box.

  Q_PROPERTY(QColor color MEMBER color WRITE setColor NOTIFY lookChanged)
  // With `from` set, what markup does not colour is filled with a gradient, and `color` tints the whole.
  Q_PROPERTY(QColor from MEMBER gradientFrom WRITE setFrom NOTIFY lookChanged)
  Q_PROPERTY(QColor to MEMBER gradientTo_ WRITE setTo NOTIFY lookChanged)
  Q_PROPERTY(bool horizontal MEMBER horizontal_ WRITE setHorizontal NOTIFY lookChanged)
  Q_PROPERTY(bool rimmed MEMBER rimmed_ WRITE setRimmed NOTIFY lookChanged)
  Q_PROPERTY(QColor outline MEMBER outline_ WRITE setOutline NOTIFY lookChanged)

  // On a dark ground black is drawn as `bright`, grey as `dim`, and other dark shades are lightened.
  Q_PROPERTY(bool onDark MEMBER onDark_ WRITE setOnDark NOTIFY lookChanged)
  Q_PROPERTY(QColor bright MEMBER bright_ WRITE setBright NOTIFY lookChanged)
  Q_PROPERTY(QColor dim MEMBER dim_ WRITE setDim NOTIFY lookChanged)

 public:
  // What every text is drawn in unless its template says otherwise: the theme's, once it has been read. Held here
  // rather than bound in each label, where it would cost a binding of each property in every label of every screen.
  struct Look {
    QString typeface;
    int size = 34, smallest = 1;
    QColor color = Qt::white, bright = Qt::white, dim = Qt::lightGray, outline = Qt::black;
  };
  static void setDefaultLook(const Look& look);

  TextItem();
  std::string kind() const override { return "text"; }
  std::string drawnText() const override;
  // Has what it would show if it said that drawn ahead, so that saying it soon finds it drawn.
  void drawAhead(const QString& wanted, qreal pixelsPerUnit) const;

  QString text;
  QColor color = Qt::white, gradientFrom;

 Q_SIGNALS:
  void changed();
  void lookChanged();

 private:
  // A change of what is written, or of its size, measures the text again; a change of its look only draws it.
  template <class T>
  void remeasure(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Q_EMIT changed();
    measure();
  }
  template <class T>
  void restyle(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Q_EMIT lookChanged();
    redraw();
  }

 public:
  void setText(const QString& value) { remeasure(text, value); }
  void setLiteral(bool value) { remeasure(literal_, value); }
  void setTypeface(const QString& value) { remeasure(typeface_, value); }
  void setSize(int value) { remeasure(size_, value); }
  void setSmallest(int value) { remeasure(smallest_, value); }
  void setBold(bool value) { remeasure(bold_, value); }
  void setWrap(bool value) { remeasure(wrap_, value); }
  void setAlign(int value) { restyle(align_, value); }
  void setCentred(bool value) { restyle(centred_, value); }
  void setMiddle(bool value) { restyle(middle_, value); }
  void setColor(const QColor& value) { restyle(color, value); }
  void setFrom(const QColor& value) { restyle(gradientFrom, value); }
  void setTo(const QColor& value) { restyle(gradientTo_, value); }
  void setHorizontal(bool value) { restyle(horizontal_, value); }
  void setRimmed(bool value) { restyle(rimmed_, value); }
  void setOutline(const QColor& value) { restyle(outline_, value); }
  void setOnDark(bool value) { restyle(onDark_, value); }
  void setBright(const QColor& value) { restyle(bright_, value); }
  void setDim(const QColor& value) { restyle(dim_, value); }

 private:
  struct Lettering;

  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  Drawing draw(qreal pixelsPerUnit) override;
  Lettering lettering() const;
  void measure();

  QString typeface_;
  int size_ = 34, smallest_ = 1, align_ = Qt::AlignLeft;
  bool literal_ = false, bold_ = false, wrap_ = false, centred_ = false, middle_ = false;
  bool horizontal_ = false, rimmed_ = false, onDark_ = true;
  QColor gradientTo_, outline_ = Qt::black, bright_ = Qt::white, dim_ = Qt::lightGray;
};

}  // namespace engine
