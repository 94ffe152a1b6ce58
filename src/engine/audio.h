// One channel of music, and effects that may overlap. Clips are named by resource path: "sound/music_0".
// Without a sound device everything is accepted and nothing is heard.
#pragma once

#include <string>

namespace engine::audio {

void playEffect(const std::string& clip);
void playMusic(const std::string& clip);  // From its start, looping.
void stopMusic();
void pauseMusic(bool paused);
void setMusicVolume(float volume);
void setEffectVolume(float volume);

// What a listener would hear.
struct State {
  std::string music, lastEffect;
  bool musicPaused = false;
  float musicVolume = 1, effectVolume = 1;
};
const State& state();

}  // namespace engine::audio
