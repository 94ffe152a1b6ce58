/*
 * Registers the merchant's screen, the pack timer and the shelf, which is handed over by reference
 * so that a later read shows.
 */
#include "core/ui/registry.h"
#include "core/ui/source_registry.h"
#include "lists/merchant/gift_pack_timer.h"
#include "lists/merchant/merchant_screen.h"

namespace screens {

void lists_merchant() {
  module<商贾C>("商贾");
  component<礼包C>("礼包C");
  GameMainData::注册固定列表(
      9001, []() -> auto& { return 商贾config::商贾运行list; });
}

}  // namespace screens
