/*
 * Collects actions that put process-wide variables back and runs them in the order they were
 * added.
 */
#include "support/game_state.h"

#include "core/account.h"
#include "support/game_state/keep.h"

std::vector<std::function<void()>>& restorers() {
  static std::vector<std::function<void()>> all;
  return all;
}

// Meant to run once, since another call would append to the same list.
void keepGameState() {
  keep_activities();
  keep_alliance();
  keep_battle();
  keep_campaign();
  keep_core();
  keep_data();
  keep_details();
  keep_disciples();
  keep_equipment();
  keep_firstgen();
  keep_lists();
  keep_monetisation();
  keep_qi();
  keep_shell();
  keep_tools();
  // The account record is read from the save at its first use.
  restorers().push_back([] { 存档控制器::Instance().存档文件_ = {}; });
}

void restoreGameState() {
  for (const auto& restore : restorers()) restore();
}
