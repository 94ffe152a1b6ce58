#include "firstgen/disciples/old_ids.h"

#include "firstgen/disciples/old_store.h"

namespace 弟子Model {

int 换算旧弟子id(int id) {
  if (id < 10000 || id > 10099) return id;
  const int 新id = id - 9000;
  if (get弟子Data(新id)->id == 新id) return 新id;
  // These few came into the roster before it settled on the 1000s.
  if (新id == 1002 || (新id >= 1004 && 新id <= 1009)) return 新id - 900;
  return 新id;
}

}  // namespace 弟子Model
