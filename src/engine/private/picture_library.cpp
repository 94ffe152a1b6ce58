#include "engine/private/picture_library.h"

#include <QFile>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include "engine/picture.h"

namespace engine {

Picture findPicture(std::string path) {
  return pictures::has(QString::fromStdString(path)) ? Picture{std::move(path)} : Picture{};
}

namespace pictures {
namespace {

QString fileOf(const QString& path) {
  return path.startsWith("icon/") ? ":/icons/" + path.mid(5) + ".svg" : ":/" + path + ".svg";
}

}  // namespace

bool has(const QString& path) { return QFile::exists(fileOf(path)); }

QSizeF naturalSize(const QString& path) { return has(path) ? QSvgRenderer(fileOf(path)).viewBoxF().size() : QSizeF(); }

QImage render(const QString& path, QSize pixels) {
  QFile file(fileOf(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QSvgRenderer(file.readAll().replace("currentColor", "#f6ecd4")).render(&painter);
  return image;
}

}  // namespace pictures
}  // namespace engine
