// The kinds of qi: name, quality and up to three bonus lines.
#pragma once

#include <map>
#include <string>

// Types from 暴击 on are secondary attributes; those from 攻透 on count in tenths of a percent.
enum class 真气加成类型 {
  无,
  血,
  攻,
  防,
  内,
  暴击,
  防暴,
  命中,
  闪避,
  格挡,
  破招,
  暴伤,
  攻透,
  防透,
  内透,
  血透,
  加伤,
  减伤
};

namespace 真气品质 {
inline constexpr int 紫 = 0, 蓝 = 1, 绿 = 2, 金 = 3;
}

// Each 真气加成 is the value for one level.
struct 真气元数据 {
  int 真气ID = 0;
  std::string 真气名字;
  int 真气品质 = 0;
  真气加成类型 类型0{};
  int 真气加成0 = 0;
  真气加成类型 类型1{};
  int 真气加成1 = 0;
  真气加成类型 类型2{};
  int 真气加成2 = 0;

  std::string 带颜色名字() const;
};

namespace 真气数据 {

inline std::map<int, 真气元数据> 真气元数据配置;

void 初始化真气元数据();

// An unknown id gives a kind with no name and no bonus.
const 真气元数据& 查看元数据(int 元ID);

}  // namespace 真气数据
