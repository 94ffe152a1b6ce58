// The images that items draw of themselves, shared by every item that draws the same.
#pragma once

#include <functional>

#include <QImage>
#include <QRectF>
#include <QString>

namespace engine {

// Lasting pictures are kept before all others, at each size drawn, as many as three windows hold, until the window
// changes size. A picture asked for as either kind is the same drawing.
enum class Drawn { picture, lasting, box, text };

// An image, and where it lies in the item that drew it.
struct Placed {
  QImage image;
  QRectF area;
};

QImage blankImage(QSize pixels);
// Sizes the caches of what is drawn for a window of that many pixels.
void fitImageCaches(QSize windowPixels);
// What `make` draws, kept under that key while there is room among those of its kind, for every item that asks for
// the same.
Placed sharedPlaced(const QString& key, const std::function<Placed()>& make, Drawn kind);
QImage sharedImage(const QString& key, const std::function<QImage()>& make, Drawn kind = Drawn::picture);
bool isDrawn(const QString& key, Drawn kind = Drawn::picture);

// Has what `make` draws, about `bytes` large, drawn in the time that frames leave over, for the first `sharedPlaced`
// of that key to take; drawn then, if its turn has not come. What is not taken within ten seconds of game time is
// forgotten: drawing ahead is for what is about to be shown.
void drawAhead(const QString& key, std::function<Placed()> make, Drawn kind, qint64 bytes);
// What drawings of each kind have taken, in milliseconds a byte: a picture 660 pixels square, of 1.75 MB, takes about
// seven, and a text of 100 kB about one.
struct DrawingRates {
  double picture = 4e-6, box = 1e-5, text = 1e-5;
  double& of(Drawn kind) { return kind == Drawn::box ? box : kind == Drawn::text ? text : picture; }
};
// Draws what waits to be drawn ahead, in the order asked, within `spare` milliseconds of what `clock` counts: each only
// if it would fit, by its size at the rate that drawings of its kind have taken so far, which it then learns from.
void drawAheadWithin(double spare, const std::function<double()>& clock, DrawingRates& rates);
// Once a turn: forgets what was drawn ahead and not taken in time.
void forgetStaleDrawings();
// All of it, when what it was drawn for is over.
void forgetDrawingsAhead();
std::size_t drawingsAhead();  // waiting to be drawn, or drawn and not yet taken
void finishDrawingAhead();    // for a run that is to come out the same each time

}  // namespace engine
