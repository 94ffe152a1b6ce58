/*
 * Builds sound paths from numbers, so effect 3 is "sound/effect_3", and applies muting to music
 * and effects separately.
 */
#include "core/ui/sound.h"

#include <fmt/core.h>

#include "core/account.h"
#include "engine/audio.h"

namespace 音乐音效管理器 {

void 初始化() { 静音(false); }

void 播放音效(int ID) { engine::audio::playEffect(fmt::format("sound/effect_{}", ID)); }
void 播放音乐(int ID) { engine::audio::playMusic(fmt::format("sound/music_{}", ID)); }
void 停止音乐() { engine::audio::stopMusic(); }

void 静音音乐(bool 静音) {
  engine::audio::setMusicVolume(静音 ? 0 : 1);
  // Music is paused as well as turned down; effects only lose their volume.
  engine::audio::pauseMusic(静音);
}

void 静音音效(bool 静音) { engine::audio::setEffectVolume(静音 ? 0 : 1); }

void 静音(bool 静音) {
  // A saved volume of 0 keeps the music muted even when the argument is false.
  静音音乐(静音 || 当前角色().音乐音量 == 0);
  静音音效(静音 || 当前角色().音效音量 == 0);
}

}  // namespace 音乐音效管理器
