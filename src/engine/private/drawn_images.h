// The images that items draw of themselves, shared by every item that draws the same.
#pragma once

#include <functional>

#include <QImage>
#include <QString>

namespace engine {

enum class Drawn { picture, box };

QImage blankImage(QSize pixels);
// Sizes the caches of what is drawn for a window of that many pixels.
void fitImageCaches(QSize windowPixels);
// What `make` draws, kept under that key while there is room among those of its kind, for every item that asks for
// the same.
QImage sharedImage(const QString& key, const std::function<QImage()>& make, Drawn kind = Drawn::picture);
bool isDrawn(const QString& key, Drawn kind = Drawn::picture);

}  // namespace engine
