// The forced tutorial. It never decides when a step is due: each screen says which step belongs to the point that it
// has reached. The server keeps the counter; the read of the player's resources restores it.
#pragma once

#include "core/net/reply.h"

namespace Guidance {

inline constexpr int 已跳过 = 200;

// 0 to 40 name the next step to show, 41 is past the last one.
inline int 引导进度 = 0;

// Shows the next step, advances the counter and reports it. Past the last step it does nothing.
void 打开引导();

// Hides the guide. A press that leads to no further step hides it too, so a refusal need not.
void 关闭引导();

void 跳过新手引导();
void 向服务器更新引导进度();
void 更新进度返回处理(const Reply& reply);

// Shows that step if it is the next one, and says whether it was.
bool 到达步骤(int 步骤);

// The same for a step that cannot be done without an item: lacking it ends the tutorial.
bool 持有道具时到达步骤(int 步骤, int 道具ID);

// Steps 28 to 35 wait for sect level 5.
bool 已到第二段等级();

}  // namespace Guidance
