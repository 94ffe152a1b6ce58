// Alliances and arenas.

namespace standin {

class Routes;

void addAlliancePolls(Routes&);
void addLadder(Routes&);

void addAllianceFeatures(Routes& routes) {
  addAlliancePolls(routes);
  addLadder(routes);
}

}  // namespace standin
