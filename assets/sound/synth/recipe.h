// A sound as it is written down. assets/sound/README.md has the notation.
#pragma once

#include <istream>

#include "voices.h"

namespace synth {

struct Stroke {
  Voice voice;
  Note note;
  double start;  // Seconds.
  double gain;
};

struct Recipe {
  double seconds = 1;
  bool loops = false;
  double hall = 0;
  double peak = 0.5;
  std::vector<Stroke> strokes;
};

// Throws, quoting the line, for anything that it cannot read.
Recipe readRecipe(std::istream& text);

}  // namespace synth
