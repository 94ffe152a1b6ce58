// The fate experience of the first generation.
#pragma once

namespace Tool仙缘经验处理 {

// The experience that completes that fate level.
constexpr int 返回仙缘的max仙缘经验(int 仙缘等级) { return 5 * 仙缘等级 + 5; }

}  // namespace Tool仙缘经验处理
