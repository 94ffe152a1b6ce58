// Turns resource paths into pixels.
#pragma once

#include <QImage>
#include <QString>

namespace engine::pictures {

bool has(const QString& path);

// In canvas units; empty for a missing picture.
QSizeF naturalSize(const QString& path);

// The picture stretched over exactly that many pixels, premultiplied; null for a missing picture. The caller caches.
QImage render(const QString& path, QSize pixels);

// Starts drawing the picture on another thread, as an image of that size shows it; the first render of it takes it.
void drawAhead(const QString& path, QSizeF size, qreal pixelsPerUnit);
// The same at exactly that many pixels.
void drawAhead(const QString& path, QSize pixels);

}  // namespace engine::pictures
