// One record of an older list.
#pragma once

#include <string>
#include <vector>

#include "engine/picture.h"

struct ScrollData {
  int id = 0;
  std::vector<std::string> 字段{};      // One for each text of the cell; an empty one hides it.
  std::vector<engine::Picture> icon{};  // Likewise for the cell's images.
};
