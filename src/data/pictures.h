// The pictures of the tables' rows. Each getter has a fallback for a picture that is missing.
#pragma once

#include <string>

#include "engine/picture.h"

namespace GameConfig {

// Throws for an id without a row.
engine::Picture get弟子图(int id);
engine::Picture get装备图(int id);
engine::Picture get武功图(int id);
engine::Picture get天赋武功图(int id);
engine::Picture get神树果实(int id);
engine::Picture get道具图(int id);
// By short name, such as "攻击心得".
engine::Picture get心得图(const std::string& id);
// By path below "pic/".
engine::Picture get通用图(const std::string& id);

}  // namespace GameConfig
