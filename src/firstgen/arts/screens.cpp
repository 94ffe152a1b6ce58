#include "core/ui/older/older_lists.h"
#include "core/ui/registry.h"
#include "firstgen/arts/art_screens.h"
#include "firstgen/arts/manual_screens.h"

namespace screens {

void firstgen_arts() {
  screen<武功UIBaseNew>("武功UI", "模块/旧版武功/武功UI");
  screen<参悟UIBaseNew>("参悟UI", "模块/旧版武功/参悟UI");
  screen<武功秘诀UIBaseNew>("武功秘诀UI", "模块/旧版武功/武功秘诀UI");
  screen<秘诀合成UIBaseNew>("秘诀合成UI", "模块/旧版武功/秘诀合成UI");
  // Each shows one owned art, which the art list hands it by its unique id; the developer list hands them the
  // veteran's first.
  developerInfo["参悟UI"] = "53";
  developerInfo["武功秘诀UI"] = "53";

  GameMainData::旧版列表["武功UI列表"] = 旧版武功::转化武功UI列表;
}

}  // namespace screens
