// The two alliance polls that run outside the alliance screen. Their replies are one code, not a status.
#include "standin/server/routes.h"

namespace standin {
namespace {

// TODO(联盟C): 12 for a leader with applicants, 11 for a leader without.
Reply pollApplications(Player&, Request&) {
  constexpr int notALeader = 10;
  return Reply().u8(notALeader);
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
