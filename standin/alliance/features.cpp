// Alliances and arenas.

namespace standin {

class Routes;

void addAllianceContest(Routes&);
void addAllianceMembership(Routes&);
void addAlliancePolls(Routes&);
void addAllianceTokens(Routes&);
void addLadder(Routes&);

void addAllianceFeatures(Routes& routes) {
  addAllianceContest(routes);
  addAllianceMembership(routes);
  addAlliancePolls(routes);
  addAllianceTokens(routes);
  addLadder(routes);
}

}  // namespace standin
