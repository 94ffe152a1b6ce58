// synthesise RECIPE WAV: plays a recipe into a 16-bit mono wave file.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

#include "recipe.h"

namespace synth {
namespace {

// Strokes add up in one track, whatever level that reaches. In a loop, a note that outlasts the
// end wraps round to the start; otherwise its tail is cut. A recipe of 2 seconds has 44100
// samples, so a stroke at 1.5 seconds begins at 33075 and, unlooped, keeps at most 11025.
Samples mix(const Recipe& recipe) {
  Samples track(static_cast<std::size_t>(recipe.seconds * sampleRate));
  for (const Stroke& stroke : recipe.strokes) {
    auto position = static_cast<std::size_t>(stroke.start * sampleRate);
    // This also rejects any stroke on an empty track, so the modulo below cannot divide by zero.
    if (position >= track.size()) throw std::invalid_argument("a note starts after the end");
    for (const double sample : stroke.voice(stroke.note)) {
      if (position == track.size() && !recipe.loops) break;
      position %= track.size();
      track.at(position++) += sample * stroke.gain;
    }
  }
  return track;
}

// Damped echoes of unrelated lengths. A loop goes round twice, so that its start holds the echo of its end.
void addHall(Samples& track, const Recipe& recipe) {
  const Samples dry = track;
  for (const std::size_t delay : {953, 1201, 1433, 1741, 2063, 2411}) {
    Samples line(delay);
    std::size_t head = 0;
    double damped = 0;
    for (int roundsLeft = recipe.loops ? 2 : 1; roundsLeft > 0; --roundsLeft) {
      for (std::size_t i = 0; i < dry.size(); ++i, head = (head + 1) % delay) {
        damped += 0.55 * (line.at(head) - damped);
        line.at(head) = dry.at(i) + 0.76 * damped;
        // Only the last round is heard. In a loop, the first just fills the line, which keeps its
        // contents, head and damping for the second.
        if (roundsLeft == 1) track.at(i) += damped * recipe.hall / 3;
      }
    }
  }
}

// The last third falls in a straight line to zero: of 9 samples, the last three are scaled by 2/3,
// 1/3 and 0.
void fadeOut(Samples& track) {
  const std::size_t length = track.size() / 3;
  for (std::size_t i = 0; i < length; ++i) track.at(track.size() - 1 - i) *= static_cast<double>(i) / length;
}

void normalise(Samples& track, double peak) {
  double loudest = 0;
  for (const double sample : track) loudest = std::max(loudest, std::abs(sample));
  if (loudest == 0) throw std::invalid_argument("it is silent");
  if (peak > 1) throw std::invalid_argument("a peak above 1 would clip");
  for (double& sample : track) sample *= peak / loudest;
}

void writeWave(const Samples& track, const char* path) {
  std::ofstream file(path, std::ios::binary);
  file.exceptions(std::ios::failbit | std::ios::badbit);
  const auto put = [&](long value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> 8 * i));
  };
  const long dataBytes = 2 * std::ssize(track);
  file << "RIFF";
  // The size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
  // header, then the samples.
  put(36 + dataBytes, 4);
  file << "WAVEfmt ";
  put(16, 4);  // The length of this chunk.
  put(1, 2);   // Uncompressed.
  put(1, 2);   // Channels.
  put(sampleRate, 4);
  put(2 * sampleRate, 4);  // Bytes a second.
  put(2, 2);               // Bytes a sample.
  put(16, 2);              // Bits a sample.
  file << "data";
  put(dataBytes, 4);
  for (const double sample : track) put(std::lround(sample * 32767), 2);
  // Closed by hand, because the destructor would swallow a failed last write.
  file.close();
}

// The hall comes before the fade so that the echoes fade too, and the level is set last because
// both change it.
Samples perform(const Recipe& recipe) {
  Samples track = mix(recipe);
  addHall(track, recipe);
  if (!recipe.loops) fadeOut(track);
  normalise(track, recipe.peak);
  return track;
}

}  // namespace
}  // namespace synth

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: synthesise RECIPE WAV\n";
    return 2;
  }
  try {
    std::ifstream text(argv[1]);
    if (!text) throw std::invalid_argument("it cannot be opened");
    // The wave file is opened only once the track is done, so an unreadable recipe leaves an
    // existing file as it was.
    synth::writeWave(synth::perform(synth::readRecipe(text)), argv[2]);
  } catch (const std::exception& fault) {
    std::cerr << argv[1] << ": " << fault.what() << '\n';
    return 1;
  }
}
