// A label of the older screens that names an art, a piece of gear or a disciple of the first generation by its id.
#pragma once

#include "engine/component.h"

// On a text that code fills with an id: shows the name in its place. Setting: `转化类型_`.
class ID转nameC : public engine::Component {
 public:
  enum class 转化类型 { 武功, 装备, 弟子 };

 private:
  void enabled() override { start(convert()); }
  engine::Routine convert();
};
