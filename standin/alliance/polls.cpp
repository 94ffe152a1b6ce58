// The two alliance polls that run outside the alliance screen. Their replies are one code, not a status.
#include "standin/alliance/membership.h"
#include "standin/alliance/tournament.h"
#include "standin/server/routes.h"

namespace standin {
namespace {

Reply pollApplications(Player& player, Request&) {
  constexpr int notALeader = 10, nobodyWaiting = 11, someoneWaiting = 12;
  if (!leadsAlliance(player)) return Reply().u8(notALeader);
  return Reply().u8(allianceOf(player).applicants.empty() ? nobodyWaiting : someoneWaiting);
}

// A member is offered the tournament's sign-up while it takes entries.
Reply pollTournamentSignUp(Player& player, Request&) {
  constexpr int askAgainLater = 10, offerSignUp = 11, alreadyEntered = 12;
  if (allianceOf(player).id == 0 || !tournamentTakingEntries(player)) return Reply().u8(askAgainLater);
  return Reply().u8(signedUpForTournament(player) ? alreadyEntered : offerSignUp);
}

}  // namespace

void addAlliancePolls(Routes& routes) {
  routes.on(255, 133, pollApplications);
  routes.on(255, 142, pollTournamentSignUp);
}

}  // namespace standin
