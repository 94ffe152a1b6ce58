// A disciple's bonds on a screen: their names in the texts "缘分1" and up, and the panel "缘分详情" that explains them.
#pragma once

#include <array>
#include <string>

#include "core/ui/bound_controls.h"

namespace 缘分行 {

using 激活情况 = std::array<int, 7>;  // Not 0: active.

bool 有缘分(int 弟子ID);

// Six names, the active ones in bold. A disciple without bonds empties them.
void 填充加粗名字(const BoundControls& 页面, int 弟子ID, const 激活情况& 激活);

// Seven names, the inactive ones in grey.
void 填充着色名字(const BoundControls& 页面, int 弟子ID, const 激活情况& 激活);

// Shows the panel, or toasts that the disciple has no bonds.
void 查看缘分详情(const BoundControls& 页面, int 弟子ID, const std::string& 标题, const 激活情况& 激活);

}  // namespace 缘分行
