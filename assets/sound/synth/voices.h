// The instruments: each turns one note into samples.
#pragma once

#include <string>
#include <vector>

namespace synth {

constexpr int sampleRate = 22050;

using Samples = std::vector<double>;

struct Note {
  double fromHertz = 0;
  double toHertz = 0;  // Differs from fromHertz in a bent note.
  double seconds = 0;  // Struck and plucked notes ring on for longer.
};

using Voice = Samples (*)(const Note&);

// Throws for an unknown name.
Voice voiceNamed(const std::string& name);

}  // namespace synth
