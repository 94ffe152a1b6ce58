// The lineup and its battles.

namespace standin {

class Routes;

void addLineupStore(Routes&);

void addBattleFeatures(Routes& routes) { addLineupStore(routes); }

}  // namespace standin
