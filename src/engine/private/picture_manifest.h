// The rows of assets/art/*.tsv, which say how each picture is composed. assets/art/README.md has the format.
#pragma once

#include <QColor>
#include <QHash>
#include <QString>

namespace engine::pictures {

enum class Ground { None, Seal, Round, Plate, Banner, Glow, Pearl, Token, Charm };

struct Recipe {
  QString file;  // The figure is a picture file, a text, or absent.
  QString text;
  QColor tint;
  Ground ground = Ground::None;
  QColor groundColour;
  QString mark;
  bool embossed = false;  // The figure is lit from above and casts a shadow.
};

using Manifest = QHash<QString, Recipe>;

// Adds one file's rows. A faulty row is left out, and described in the result.
QStringList readManifest(const QString& content, Manifest& into);

// Every row of every file, read on first use.
const Manifest& manifest();

// Throws for a name that is neither in the palette nor "#rrggbb".
QColor colourNamed(const QString& name);

QString iconFile(const QString& name);

}  // namespace engine::pictures
