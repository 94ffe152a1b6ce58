/*
 * Registers the detail pop-ups by name; callers open them with the same strings, such as "通用武功详情",
 * so both must change together.
 */
#include "core/ui/quality_icon.h"
#include "core/ui/registry.h"
#include "details/art_detail.h"
#include "details/disciple_kind_detail.h"
#include "details/thing_details.h"

namespace screens {

void details() {
  module<查看武功详情C>("通用武功详情");
  module<查看装备详情C>("通用装备详情");
  module<查看道具详情C>("通用道具详情");
  module<装备熔炼提示C>("装备熔炼提示");
  screen<查看弟子详情C>("查看弟子详情C", "模块/通用/弟子图鉴详情");
  component<查看物品详情>("查看物品详情");
}

}  // namespace screens
