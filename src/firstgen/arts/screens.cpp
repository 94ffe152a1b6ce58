#include "core/ui/older/older_lists.h"
#include "core/ui/registry.h"
#include "equipment/arts/art_store.h"
#include "firstgen/arts/art_screens.h"
#include "firstgen/arts/manual_screens.h"

namespace screens {

void firstgen_arts() {
  screen<武功UIBaseNew>("武功UI", "模块/旧版武功/武功UI");
  screen<参悟UIBaseNew>("参悟UI", "模块/旧版武功/参悟UI");
  screen<武功秘诀UIBaseNew>("武功秘诀UI", "模块/旧版武功/武功秘诀UI");
  screen<秘诀合成UIBaseNew>("秘诀合成UI", "模块/旧版武功/秘诀合成UI");
  // Each shows one owned art, which the art list hands it by its unique id; the developer list hands them the
  // account's first, and with none an id that names no art, so that they stay shut.
  const auto 首个武功 = [] {
    const auto 武功 = 武功数据C::根据序号获得一个武功data(0);
    return std::to_string(武功 ? 武功->唯一ID : -1);
  };
  developerInfoOnPress["参悟UI"] = 首个武功;
  developerInfoOnPress["武功秘诀UI"] = 首个武功;

  GameMainData::旧版列表["武功UI列表"] = 旧版武功::转化武功UI列表;
}

}  // namespace screens
