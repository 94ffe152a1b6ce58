// Alliances and arenas.

namespace standin {

class Routes;

void addAllianceContest(Routes&);
void addAllianceMembership(Routes&);
void addAllianceShop(Routes&);
void addAlliancePolls(Routes&);
void addAllianceTokens(Routes&);
void addLadder(Routes&);
void addTournament(Routes&);

void addAllianceFeatures(Routes& routes) {
  addAllianceContest(routes);
  addAllianceMembership(routes);
  addAllianceShop(routes);
  addAlliancePolls(routes);
  addAllianceTokens(routes);
  addLadder(routes);
  addTournament(routes);
}

}  // namespace standin
