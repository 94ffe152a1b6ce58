// Music and sound effects by number, under the player's two switches.
#pragma once

namespace 音乐音效管理器 {

inline constexpr int 点击音效 = 3, 关闭音效 = 7, 道具音效 = 8;
inline constexpr int 主页音乐 = 0, 战斗音乐 = 1, 剧情音乐 = 2;

// Applies the saved switches.
void 初始化();

void 播放音效(int ID);
void 播放音乐(int ID);
void 停止音乐();

void 静音音乐(bool 静音);
void 静音音效(bool 静音);
void 静音(bool 静音);  // Both; afterwards each follows its switch again.

}  // namespace 音乐音效管理器
