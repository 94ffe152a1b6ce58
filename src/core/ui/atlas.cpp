/*
 * Turns a set's name and an index into a picture's resource path, checking the index first.
 */
#include "core/ui/atlas.h"

#include <stdexcept>

#include <fmt/core.h>

engine::Picture 图组::at(int index) const {
  if (index < 0 || index >= size_) throw std::out_of_range(fmt::format("{} has no picture {}", name_, index));
  return {fmt::format("图集/{}/{}", name_, index)};
}

engine::Picture 图集C::获取经脉技能图(int 序号, int 点亮) {
  // A skill out of range gives an empty picture, whereas a 点亮 other than 0 or 1 throws in at().
  if (序号 < 1 || 序号 > 8) return {};
  return 图组(fmt::format("经脉技能{}", 序号), 2).at(点亮);
}
