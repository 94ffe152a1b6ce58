/*
 * Reads the tab-separated tables under :/art into recipes, one for each picture path. manifest()
 * loads them on first use through readAllManifests(), which passes one growing table to
 * readManifest() for file after file, so a path listed twice is noticed across files. Helpers
 * reject a bad cell by throwing through refuse(); readManifest() catches that for each row, so one
 * fault costs one row. colourNamed() also serves callers outside the reading, and there the
 * exception reaches them.
 */
#include "engine/private/picture_manifest.h"

#include <stdexcept>

#include <QDir>
#include <QFile>

#include "engine/log.h"

namespace engine::pictures {
namespace {

[[noreturn]] void refuse(const QString& reason) { throw std::invalid_argument(reason.toStdString()); }

// A file that cannot be opened reads as empty, and so yields no rows.
QString contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QHash<QString, QColor> readPalette() {
  QHash<QString, QColor> palette;
  for (const QString& line : contentOf(":/art/palette/colours.tsv").split('\n')) {
    if (line.startsWith('#') || line.isEmpty()) continue;
    // A malformed colour is stored as an invalid QColor, and refused only when colourNamed() is
    // asked for it.
    palette.insert(line.section('\t', 0, 0), QColor(line.section('\t', 1, 1)));
  }
  return palette;
}

Ground groundNamed(const QString& name) {
  static const QHash<QString, Ground> grounds = {
      {"seal", Ground::Seal}, {"round", Ground::Round}, {"plate", Ground::Plate}, {"banner", Ground::Banner},
      {"glow", Ground::Glow}, {"pearl", Ground::Pearl}, {"token", Ground::Token}, {"charm", Ground::Charm}};
  // Checked first, because value() would quietly give Ground::None for an unknown name.
  if (!grounds.contains(name)) refuse("no ground is called " + name);
  return grounds.value(name);
}

// Empty for a cell that is absent or a dash.
QString cell(const QStringList& cells, int column) {
  const QString text = cells.value(column).trimmed();
  return text == "-" ? QString() : text;
}

// The cells are path, figure, tint, ground and mark. With a figure of sword, a dash for the tint
// and "seal cinnabar" as ground, the result is :/icons/sword.svg in paper, embossed, on a cinnabar
// seal.
Recipe recipeOf(const QStringList& cells) {
  if (cells.size() < 2) refuse("the figure is missing; cells are separated by tabs");
  const QString figure = cell(cells, 1), tint = cell(cells, 2), ground = cell(cells, 3);

  Recipe recipe;
  if (figure.startsWith('"')) recipe.text = figure.section('"', 1, 1);
  else if (figure.endsWith(".svg")) recipe.file = ":/art/" + figure;
  else if (!figure.isEmpty()) recipe.file = iconFile(figure);
  if (!recipe.file.isEmpty() && !QFile::exists(recipe.file)) refuse("there is no " + figure);

  recipe.tint = colourNamed(tint.isEmpty() ? "paper" : tint);
  // An SVG from :/art is embossed only if the row gives it a tint; icons and texts always are. A
  // row without a figure has nothing to emboss.
  recipe.embossed = figure.endsWith(".svg") ? !tint.isEmpty() : !figure.isEmpty();
  if (!ground.isEmpty()) {
    recipe.ground = groundNamed(ground.section(' ', 0, 0));
    recipe.groundColour = colourNamed(ground.section(' ', 1));
  }
  recipe.mark = cell(cells, 4);
  return recipe;
}

Manifest readAllManifests() {
  Manifest rows;
  // Sorted by name, so that of two rows for one path the same one wins on every run. The palette
  // lies in a subfolder, which this does not enter.
  for (const QFileInfo& file : QDir(":/art").entryInfoList({"*.tsv"}, QDir::Files, QDir::Name)) {
    for (const QString& fault : readManifest(contentOf(file.filePath()), rows)) {
      reportFault((file.fileName() + ": " + fault).toStdString());
    }
  }
  return rows;
}

}  // namespace

QStringList readManifest(const QString& content, Manifest& into) {
  QStringList faults;
  for (const QString& line : content.split('\n')) {
    if (line.startsWith('#') || line.trimmed().isEmpty()) continue;
    // Cuts a trailing comment. The space after # matters: a cell such as #ff0000 stays whole.
    const QStringList cells = line.section("\t# ", 0, 0).split('\t');
    try {
      if (into.contains(cells.first())) refuse("it is listed twice");
      // recipeOf() throws before anything is inserted, so a refused row leaves its path free for a
      // later one.
      into.insert(cells.first(), recipeOf(cells));
    } catch (const std::invalid_argument& fault) {
      faults << cells.first() + ": " + fault.what();
    }
  }
  return faults;
}

const Manifest& manifest() {
  // Initialised once even if several threads ask together, and constant from then on, so workers
  // read it without a lock.
  static const Manifest rows = readAllManifests();
  return rows;
}

QColor colourNamed(const QString& name) {
  static const auto palette = readPalette();
  const QColor colour = name.startsWith('#') ? QColor(name) : palette.value(name);
  if (!colour.isValid()) refuse("no colour is called " + name);
  return colour;
}

// Only builds the path; callers check that the file exists.
QString iconFile(const QString& name) { return ":/icons/" + name + ".svg"; }

}  // namespace engine::pictures
