// The fifteen kinds of bonus that a manual can give, with their values and wording.
#pragma once

#include <array>
#include <string>

#include "data/quality.h"

enum class 秘诀加成 { 极攻, 极防, 极血, 极法, 增攻, 增防, 增血, 增法, 回命, 精通, 剑仙, 暴伤, 透击, 强度, 发动 };

namespace 秘诀数据C {

// Gold, purple, blue.
using 基础值表 = std::array<int, 3>;
inline constexpr 基础值表 极基础值{11, 5, 2};
inline constexpr 基础值表 增基础值{2150, 1120, 510};
inline constexpr 基础值表 爆伤基础值{10, 5, 2};
inline constexpr 基础值表 强度基础值{20, 10, 5};
inline constexpr 基础值表 发动基础值{4, 2, 1};
inline constexpr 基础值表 透击基础值{10, 3, 1};
inline constexpr 基础值表 回命基础值{7, 5, 2};
inline constexpr 基础值表 精通基础值{13, 5, 2};
inline constexpr 基础值表 剑仙基础值{12, 6, 3};

// "极攻"; an unknown kind gives its number.
std::string 加成名字(秘诀加成 类型);
// "增加攻击11%"; an unknown kind, or a quality without a value, gives "".
std::string 加成描述(秘诀加成 类型, 品质 秘诀品质);

}  // namespace 秘诀数据C
