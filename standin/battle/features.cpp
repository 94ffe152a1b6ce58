// The lineup and its battles.

namespace standin {

class Routes;

void addBattles(Routes&);
void addLineupStore(Routes&);

void addBattleFeatures(Routes& routes) {
  addBattles(routes);
  addLineupStore(routes);
}

}  // namespace standin
