// The bonds of the first-generation disciple model.
#pragma once

#include <string>
#include <vector>

enum class 缘分解锁类型 { 齐上阵, 装备, 武功 };
enum class 缘分加成类型 { atk, def, hp, neili };

struct 缘分data {
  int id = -1;
  std::string name缘分{};
  std::string 缘分描述{};
  bool 是否有缘分 = false;
  缘分解锁类型 解锁类型{};
  缘分加成类型 加成类型{};
  float 加成数值 = 0;         // A fraction: 0.22 is 22 %.
  std::vector<int> 上阵id{};  // For 齐上阵: who must be in the lineup too.
  int 二级id = 0;             // For 装备 and 武功: what must be equipped.
};

namespace 缘分Config {

// Ids run from 20000 to 20006; any other gives a record whose id is −1.
缘分data get缘分data(int id);

}  // namespace 缘分Config
