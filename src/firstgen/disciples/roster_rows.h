// The rows that the roster and the table of kinds share: the two hold the same 127 characters.
#pragma once

#include <array>

#include "firstgen/disciples/disciple_record.h"

namespace 弟子Model {

struct 名册行 {
  int id;
  const char* 名字;
  const char* 弟子介绍;
};

const std::array<名册行, 127>& 名册表();

// Fills the record as that roster id's disciple at level 1, but for max_经验 and its picture, which each table takes
// from its own. False, and nothing changed, for an id that the roster lacks.
bool 填入名册行(弟子Data& data, int 名册id);

}  // namespace 弟子Model
