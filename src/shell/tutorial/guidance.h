// The forced tutorial's step counter. The server keeps it; the read of the player's resources restores it.
#pragma once

namespace Guidance {

inline constexpr int 已跳过 = 200;

// 0 to 40 name the next step to show, 41 is past the last one.
inline int 引导进度 = 0;

void 跳过新手引导();
void 向服务器更新引导进度();

}  // namespace Guidance
