// The caps and costs of comprehending, refining, decomposing and advancing an art.
#pragma once

#include <array>

#include "data/quality.h"

namespace Tool参悟max经验处理 {

// From level 1. The last entry serves every level outside the table, 0 and below included.
inline constexpr std::array 武功上限{8, 8, 16, 16, 32, 32, 64, 64, 128, 128, 256};
inline constexpr std::array 天赋武功上限{8, 16, 32, 64, 128, 256, 1024, 5000};

constexpr int 查上限(const auto& 表, int 等级) {
  return 等级 >= 1 && 等级 <= std::ssize(表) ? 表.at(等级 - 1) : 表.back();
}

constexpr int 根据等级返回当前max参悟值(int 等级) { return 查上限(武功上限, 等级); }
constexpr int 根据等级返回天赋武功当前max参悟值(int 等级) { return 查上限(天赋武功上限, 等级); }
constexpr int 根据武功返回当前投入参悟值(品质 武功品质) { return 武功品质 == 品质::金色 ? 5 : 3; }

}  // namespace Tool参悟max经验处理

namespace Tool分解获得心得配置 {
constexpr int 返回分解心得数量(int 等级) { return 2 * 等级 - 1; }
}  // namespace Tool分解获得心得配置

namespace Tool精研需要心得数量 {
constexpr int 返回武功精研需要心得数量(int 等级) { return 2 * 等级 + 3; }
}  // namespace Tool精研需要心得数量

namespace Tool武功进阶 {
constexpr int 返回神秘武功页需求数量(int 等级) { return 2 * 等级 + 3; }
}  // namespace Tool武功进阶
