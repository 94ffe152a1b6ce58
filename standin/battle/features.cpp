// The lineup and its battles.

namespace standin {

class Routes;

void addBattles(Routes&);
void addLineupChanges(Routes&);
void addLineupStore(Routes&);

void addBattleFeatures(Routes& routes) {
  addBattles(routes);
  addLineupStore(routes);
  addLineupChanges(routes);
}

}  // namespace standin
