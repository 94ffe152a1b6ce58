// The two alliance polls that run outside the alliance screen. Their replies are one code, not a status.
#include "standin/alliance/membership.h"
#include "standin/server/routes.h"

namespace standin {
namespace {

Reply pollApplications(Player& player, Request&) {
  constexpr int notALeader = 10, nobodyWaiting = 11, someoneWaiting = 12;
  if (!leadsAlliance(player)) return Reply().u8(notALeader);
  return Reply().u8(allianceOf(player).applicants.empty() ? nobodyWaiting : someoneWaiting);
}

// TODO(紫禁之巅C): 11 for a member who has not signed up this week, 12 for one who has.
Reply pollTournamentSignUp(Player&, Request&) {
  constexpr int askAgainLater = 10;
  return Reply().u8(askAgainLater);
}

}  // namespace

void addAlliancePolls(Routes& routes) {
  routes.on(255, 133, pollApplications);
  routes.on(255, 142, pollTournamentSignUp);
}

}  // namespace standin
