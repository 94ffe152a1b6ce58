// Alliances and arenas.

namespace standin {

class Routes;

void addAllianceMembership(Routes&);
void addAllianceDaily(Routes&);
void addAlliancePolls(Routes&);
void addAllianceTokens(Routes&);
void addLadder(Routes&);

void addAllianceFeatures(Routes& routes) {
  addAllianceMembership(routes);
  addAllianceDaily(routes);
  addAlliancePolls(routes);
  addAllianceTokens(routes);
  addLadder(routes);
}

}  // namespace standin
