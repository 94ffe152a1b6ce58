// What refining and advancing a piece of equipment take.
#pragma once

#include <algorithm>
#include <array>

namespace Tool精炼经验处理 {

// The experience that passes each refine level; the last entry serves every level above.
inline constexpr std::array 精炼等级需求exp{50, 100, 200, 400, 800, 1600, 3200, 3200, 6400, 6400, 12800, 25600, 51200};

constexpr int 根据等级返回当前精炼值(int 等级) {
  return 精炼等级需求exp.at(std::min<int>(等级, 精炼等级需求exp.size() - 1));
}

}  // namespace Tool精炼经验处理

namespace Tool处理金色进阶石 {

constexpr int 返回需要进阶石数量(int /*等级*/) { return 20; }

}  // namespace Tool处理金色进阶石
