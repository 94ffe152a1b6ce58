// The zone's first clear of each chapter, for which every player may claim a reward.
#include "campaign/main/chapter_table.h"
#include "standin/campaign/main_campaign.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

using 主线副本Config::区服首通奖励配置;

constexpr int alreadyClaimed = 114, notCleared = 115;

// Other players got to these chapters first. The rest wait for the player.
const std::map<int, std::string> pioneers = {{2, "听雨楼"}, {3, "栖霞山庄"}, {4, "万兽谷"}};

// A pioneer's name comes first, even after the player has cleared the chapter too. An empty name
// means that nobody has cleared it yet, and the callers test for that.
std::string firstToClear(Player& player, int chapter) {
  if (pioneers.contains(chapter)) return pioneers.at(chapter);
  return chapter <= sect(player).chaptersCleared ? sect(player).name : "";
}

int& claimed(Player& player, int chapter) { return ever(player, "first clear " + std::to_string(chapter)); }

Reply readFirstClears(Player& player, Request&) {
  auto out = Reply::ok().u8(std::ssize(区服首通奖励配置));
  for (const auto& [chapter, rewards] : 区服首通奖励配置) {
    const auto name = firstToClear(player, chapter);
    out.u8(chapter).text8(name);
    // The claimed flag follows only a chapter with a name, so a reader has to check the name
    // before it reads on.
    if (!name.empty()) out.u8(claimed(player, chapter));
  }
  return out;
}

Reply claimFirstClear(Player& player, Request& in) {
  const int chapter = in.i16();
  // Being in the table is checked first, as only those chapters have a reward to look up below.
  require(区服首通奖励配置.contains(chapter) && !firstToClear(player, chapter).empty(), notCleared);
  // The counter goes from 0 to 1 on the first claim, and a second claim finds 1 and is refused.
  require(claimed(player, chapter)++ == 0, alreadyClaimed);
  return Reply::ok().rewards(grantAll(player, {fromTable(区服首通奖励配置.at(chapter).at(0))}));
}

}  // namespace

// Uses the same two conditions as a claim, so a reward reported as waiting is one that can be
// claimed.
bool firstClearRewardWaiting(Player& player) {
  return std::ranges::any_of(区服首通奖励配置, [&](const auto& row) {
    return !firstToClear(player, row.first).empty() && !claimed(player, row.first);
  });
}

void addFirstClears(Routes& routes) {
  routes.on(103, 44, readFirstClears);
  routes.on(103, 45, claimFirstClear);
}

}  // namespace standin
