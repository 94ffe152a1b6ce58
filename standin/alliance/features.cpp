// Alliances and arenas.

namespace standin {

class Routes;

void addAlliancePolls(Routes&);

void addAllianceFeatures(Routes& routes) { addAlliancePolls(routes); }

}  // namespace standin
