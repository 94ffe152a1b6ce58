// Names for ids.
#pragma once

#include <string>

#include "engine/component.h"

namespace ID转名字C {

// The names in the older reward list; empty for any other id.
std::string 转换(int ID);

}  // namespace ID转名字C

// On a text that code fills with an id: shows the name in its place. Setting: `转化类型_`.
class ID转nameC : public engine::Component {
 public:
  enum class 转化类型 { 武功, 装备, 弟子 };

 private:
  void enabled() override { start(convert()); }
  engine::Routine convert();
};
