#include "alliance/arena/ladder_screen.h"
#include "alliance/arena/rank_arena_screen.h"
#include "core/ui/registry.h"

namespace screens {

// The two arenas read the same request in different layouts, so a server speaks for only one of them.
void alliance_arena() {
  module<积分论剑C>("论剑");
  screen<论剑C>("论剑C", "模块/论剑/排名论剑");
}

}  // namespace screens
