// Alliances and arenas.

namespace standin {

// Registers the handlers of the alliance and arena features on one shared Routes, through
// functions declared here so that addAllianceFeatures can call them without including a header for
// each feature.
class Routes;

void addAllianceContest(Routes&);
void addAllianceMembership(Routes&);
void addAllianceDaily(Routes&);
void addAllianceShop(Routes&);
void addAlliancePolls(Routes&);
void addAllianceTokens(Routes&);
void addAllianceWorkshop(Routes&);
void addLadder(Routes&);
void addTournament(Routes&);

void addAllianceFeatures(Routes& routes) {
  addAllianceContest(routes);
  addAllianceMembership(routes);
  addAllianceDaily(routes);
  addAllianceShop(routes);
  addAlliancePolls(routes);
  addAllianceTokens(routes);
  addAllianceWorkshop(routes);
  addLadder(routes);
  addTournament(routes);
}

}  // namespace standin
