// What each step of a disciple's fame costs and grants, and the stats of the spirit pearls.
#pragma once

#include <array>
#include <map>
#include <vector>

namespace 声望数据 {

struct 声望配置 {
  std::vector<int> 所需灵珠;  // Item ids; the step takes one of each.
  int 所需声望 = 0;
  int 所需魂魄 = 0;
  int 所需银两 = 0;
  int 增加攻 = 0;
  int 增加防 = 0;
  int 增加血 = 0;
  int 增加内 = 0;
};

// Keyed by 星级 × 10 + 等级: the step that starts there. The top, 8星, has no row.
inline std::map<int, 声望配置> 所需灵珠配置表;
// Item id → 攻, 防, 血, 内.
inline std::map<int, std::array<int, 4>> 灵珠属性配置表;

void 初始化所需灵珠配置表();
void 初始化灵珠属性配置表();

}  // namespace 声望数据
