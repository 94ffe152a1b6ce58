/*
 * Plays clips from the program's resources through QSoundEffect voices that belong to the host's
 * speakers. Requests are recorded in one shared state before a voice is touched, so the state can
 * be read even when there are no speakers. Every change to the music ends in updateMusic, which
 * brings the music voice in line with that state.
 */
#include "engine/audio.h"

#include <QFile>
#include <QPointer>
#include <QSoundEffect>

#include "engine/checked.h"
#include "engine/private/host.h"

namespace engine::audio {
namespace {

constexpr int kVoicesPerClip = 4;

State current;
// Becomes null by itself when the voice is deleted, which is why updateMusic tests it first.
QPointer<QSoundEffect> music;

QString fileOf(const std::string& clip) {
  const auto file = ":/" + QString::fromStdString(clip) + ".wav";
  if (!QFile::exists(file)) fail("there is no sound {}", clip);
  return file;
}

// A voice that is not playing this clip just now, or the oldest when all of them are.
QSoundEffect* voiceFor(const QString& file) {
  // The file name doubles as the voice's object name, so the speakers' children serve as the pool.
  const auto voices = host.speakers->findChildren<QSoundEffect*>(file);
  const auto idle = std::ranges::find_if_not(voices, &QSoundEffect::isPlaying);
  if (idle != voices.end()) return *idle;
  if (voices.size() >= kVoicesPerClip) return voices.front();
  auto* voice = new QSoundEffect(host.speakers);
  voice->setObjectName(file);
  voice->setSource("qrc" + file);
  return voice;
}

void updateMusic() {
  if (!music) return;
  music->setVolume(current.musicVolume);
  if (current.music.empty() || current.musicPaused) music->stop();
  else if (!music->isPlaying()) music->play();
}

}  // namespace

void playEffect(const std::string& clip) {
  const auto file = fileOf(clip);
  current.lastEffect = clip;
  if (!host.speakers || current.effectVolume <= 0) return;
  auto* voice = voiceFor(file);
  voice->setVolume(current.effectVolume);
  voice->play();
}

void playMusic(const std::string& clip) {
  const auto file = fileOf(clip);
  // Must run while `music` still points to the old voice, or that one would go on looping.
  stopMusic();
  current.music = clip;
  if (!host.speakers) return;
  music = voiceFor(file);
  music->setLoopCount(QSoundEffect::Infinite);
  updateMusic();
}

void stopMusic() {
  current.music.clear();
  updateMusic();
}

void pauseMusic(bool paused) {
  current.musicPaused = paused;
  updateMusic();
}

void setMusicVolume(float volume) {
  current.musicVolume = volume;
  updateMusic();
}

void setEffectVolume(float volume) { current.effectVolume = volume; }

const State& state() { return current; }

}  // namespace engine::audio
