#include "voices.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace synth {
namespace {

constexpr double turn = 2 * std::numbers::pi;

struct Partial {
  double ratio;  // To the note's pitch.
  double gain;
  double decay;  // Seconds in which it falls to 1/e.
};

// An S-curve from 0 to 1, flat outside that range.
double ease(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

double pitchAt(const Note& note, double progress) {
  return note.fromHertz * std::pow(note.toHertz / note.fromHertz, ease(progress));
}

double vibrato(double time, double depth) { return 1 + depth * ease((time - 0.3) / 0.5) * std::sin(turn * 5 * time); }

// Unseeded on purpose: every build sounds the same.
double noise() {
  static std::minstd_rand generator;
  return 2.0 * generator() / std::minstd_rand::max() - 1;
}

// Samples a wave, given as a function of time, under an envelope that starts and ends in silence.
Samples record(double seconds, double attack, double release, auto wave) {
  Samples samples(static_cast<std::size_t>(seconds * sampleRate));
  double time = 0;
  for (double& sample : samples) {
    sample = wave(time) * ease(time / attack) * ease((seconds - time) / release);
    time += 1.0 / sampleRate;
  }
  return samples;
}

// A body that is set ringing once, and whose partials die away each at its own pace.
Samples strike(std::vector<Partial> partials, double seconds, double highestHertz, auto hertzAt) {
  std::erase_if(partials, [&](const Partial& partial) { return partial.ratio * highestHertz > sampleRate * 0.45; });
  double phase = 0;
  return record(seconds, 0.003, seconds / 3, [&](double time) {
    phase += turn * hertzAt(time) / sampleRate;
    double sum = 0;
    for (const auto& [ratio, gain, decay] : partials) sum += gain * std::exp(-time / decay) * std::sin(ratio * phase);
    return sum;
  });
}

Samples zither(const Note& note) {
  const double sustain = 0.9 * std::sqrt(300 / note.fromHertz);
  std::vector<Partial> partials;
  for (int n = 1; n <= 12; ++n) {
    // Plucked near the bridge; the string's stiffness sharpens the upper partials a little.
    const double gain = std::abs(std::sin(n * turn * 0.07)) / std::pow(n, 1.35);
    partials.push_back({n * (1 + 0.00008 * n * n), 1.4 * gain, sustain / (1 + 0.45 * (n - 1))});
  }
  const double wobble = note.seconds > 1 ? 0.006 : 0;
  return strike(partials, note.seconds + 2 * sustain, std::max(note.fromHertz, note.toHertz),
                [&](double time) { return pitchAt(note, (time - 0.08) / 0.2) * vibrato(time, wobble); });
}

Samples bell(const Note& note) {
  const double decay = note.seconds / 2;
  return strike({{1, 0.6, decay},
                 {2.01, 0.25, decay * 0.7},
                 {2.76, 0.25, decay / 2},
                 {4.07, 0.12, decay / 3},
                 {5.4, 0.1, decay / 5}},
                note.seconds * 2, note.fromHertz, [&](double time) { return pitchAt(note, time / note.seconds); });
}

Samples drum(const Note& note) {
  // The skin is tightest at the blow.
  return strike({{1, 1, 0.14}, {1.59, 0.5, 0.07}, {2.3, 0.35, 0.04}, {3.6, 0.25, 0.02}}, 0.6, note.fromHertz,
                [&](double time) { return note.fromHertz * (1 + 0.7 * std::exp(-time / 0.025)); });
}

Samples wood(const Note& note) {
  return strike({{1, 1, 0.02}, {2.4, 0.4, 0.009}, {3.9, 0.2, 0.005}}, 0.12, note.fromHertz,
                [&](double) { return note.fromHertz; });
}

Samples flute(const Note& note) {
  double phase = 0;
  double breath = 0;
  return record(note.seconds + 0.1, 0.12, 0.3, [&](double time) {
    phase += turn * pitchAt(note, time / 0.25) * vibrato(time, 0.007) / sampleRate;
    breath += 0.15 * (noise() - breath);
    return (0.5 + 0.15 * breath) * std::sin(phase) + 0.11 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase);
  });
}

// Noise through a band-pass filter that follows the pitch.
Samples wind(const Note& note) {
  double low = 0;
  double band = 0;
  return record(note.seconds, note.seconds * 0.35, note.seconds * 0.65, [&](double time) {
    const double tuning = std::min(1.0, turn * pitchAt(note, time / note.seconds) / sampleRate);
    low += tuning * band;
    band += tuning * (noise() - low - 0.45 * band);
    return band;
  });
}

}  // namespace

Voice voiceNamed(const std::string& name) {
  static const std::map<std::string, Voice> voices = {{"zither", zither}, {"flute", flute}, {"bell", bell},
                                                      {"drum", drum},     {"wood", wood},   {"wind", wind}};
  const auto found = voices.find(name);
  if (found == voices.end()) throw std::invalid_argument("no voice or instruction is called " + name);
  return found->second;
}

}  // namespace synth
