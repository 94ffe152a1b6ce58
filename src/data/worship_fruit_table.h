// The fruits of the sacred tree, each of which raises one attribute of the disciple who eats it.
#pragma once

#include <map>
#include <string>

namespace 参拜Config {

struct 果实元数据 {
  int 果实ID = 0;
  std::string 果实名字;
  int 属性类型 = 0;  // 1 to 10.
  int 功能数值 = 0;

  std::string 属性名字() const;
};

inline std::map<int, 果实元数据> 果实config;

void 初始化果实配置();

}  // namespace 参拜Config
