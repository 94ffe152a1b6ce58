// Turns resource paths into pixels.
#pragma once

#include <functional>
#include <optional>

#include <QImage>
#include <QString>

namespace engine::pictures {

bool has(const QString& path);

// In canvas units; empty for a missing picture.
QSizeF naturalSize(const QString& path);

// The picture stretched over exactly that many pixels, premultiplied; null for a missing picture. The caller caches.
QImage render(const QString& path, QSize pixels);

// A picture at a size, in a look (none for the picture as drawn).
struct Wanted {
  QString path;
  QSize pixels;
  QString look;
};

// Starts drawing the picture on another thread, as an image of that size shows it; the first render of it takes it.
void drawAhead(const QString& path, QSizeF size, qreal pixelsPerUnit);
// The same at exactly that many pixels.
void drawAhead(const QString& path, QSize pixels);
// The same, and then made over by `finish` there too, into what `look` names. False where it was being drawn ahead
// already, or there was no room or no thread for it.
bool drawAhead(const QString& path, QSize pixels, const QString& look, std::function<QImage(QImage)> finish);
// What was drawn ahead in that look, if anything: waits for it if it is still being drawn.
std::optional<QImage> takeDrawnAhead(const QString& path, QSize pixels, const QString& look);
// Lets go of what was drawn ahead and is not wanted after all, once it is done: false while it is still being drawn.
bool forgetDrawnAhead(const Wanted& picture);
// Whether it is being drawn ahead, or was and has not been taken.
bool isDrawnAhead(const Wanted& picture);
// Lets go of all that was drawn ahead, once what is still being drawn is done.
void forgetAllDrawnAhead();

}  // namespace engine::pictures
