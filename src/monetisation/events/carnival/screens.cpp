/*
 * Registers the carnival hub as a module and its activity page and three exchanges as components
 * under fixed names.
 */
#include "core/ui/registry.h"
#include "monetisation/events/carnival/carnival_screen.h"
#include "monetisation/events/carnival/carnival_shops.h"

namespace screens {

void monetisation_events_carnival() {
  module<狂欢活动C>("狂欢活动");
  component<狂欢活跃有礼C>("狂欢活跃有礼C");
  component<狂欢福利兑换C>("狂欢福利兑换C");
  component<狂欢豪华兑换C>("狂欢豪华兑换C");
  component<狂欢集字兑换C>("狂欢集字兑换C");
}

}  // namespace screens
