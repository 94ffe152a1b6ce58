#include "core/ui/widgets/id_names.h"

std::string ID转名字C::转换(int ID) {
  switch (ID) {
    case 1001: return "灵石";
    case 1002: return "玄石";
    case 2001: return "垃圾武功";
    case 2002: return "破旧秘籍";  // The first generation's campaign drops it beside 2001.
    default: return "";
  }
}
