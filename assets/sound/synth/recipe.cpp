/*
 * Turns the text of a recipe into strokes measured in seconds and hertz, one line at a time. The
 * first word of a line is a setting or else the name of a voice, whose line goes to readPhrase,
 * which appends a stroke for each note that sounds. The beat carries over from line to line, so a
 * tempo counts only for the beats and phrases written below it.
 */
#include "recipe.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace synth {
namespace {

double readNumber(std::istream& words) {
  double number = 0;
  if (!(words >> number) || number < 0) throw std::invalid_argument("a number of zero or more is missing");
  return number;
}

// "A4" is 440.
double hertzOf(const std::string& pitch) {
  static const std::map<char, int> fromA = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
  const int sharp = pitch.at(1) == '#' ? 1 : 0;
  const int octave = std::stoi(pitch.substr(1 + sharp));
  // "C#5" is an octave up and 8 semitones below its A: 440 * 2^(1 - 8/12), about 554.
  return 440 * std::exp2(octave - 4 + (fromA.at(pitch.at(0)) + sharp) / 12.0);
}

void readPhrase(std::istream& words, Voice voice, double beat, Recipe& recipe) {
  double start = readNumber(words) * beat;
  const double gain = readNumber(words);
  // With a beat of 0.5 seconds, "C4>E4:3" is a note of 1.5 seconds from C4 to E4, a bare "C4"
  // lasts 0.5, and "-:2" only moves the start on by 1.
  for (std::string word; words >> word;) {
    const auto colon = word.find(':');
    const std::string pitches = word.substr(0, colon);
    const double seconds = beat * (colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1)));
    if (pitches != "-") {
      const auto bend = pitches.find('>');
      const double from = hertzOf(pitches.substr(0, bend));
      const double to = bend == std::string::npos ? from : hertzOf(pitches.substr(bend + 1));
      recipe.strokes.push_back({voice, {from, to, seconds}, start, gain});
    }
    start += seconds;
  }
}

}  // namespace

Recipe readRecipe(std::istream& text) {
  Recipe recipe;
  double beat = 1;
  for (std::string line; std::getline(text, line);) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first.starts_with('#')) continue;
    try {
      if (first == "tempo") beat = 60 / readNumber(words);
      else if (first == "beats") recipe.seconds = readNumber(words) * beat;
      else if (first == "loop") recipe.loops = true;
      else if (first == "hall") recipe.hall = readNumber(words);
      else if (first == "peak") recipe.peak = readNumber(words);
      else readPhrase(words, voiceNamed(first), beat, recipe);
    } catch (const std::exception& fault) {
      // Failed lookups and conversions throw different types; they all leave here as one.
      throw std::invalid_argument("cannot read \"" + line + "\": " + fault.what());
    }
  }
  return recipe;
}

}  // namespace synth
