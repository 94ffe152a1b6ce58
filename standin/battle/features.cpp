// The lineup and its battles.

namespace standin {

class Routes;

void addBattles(Routes&);
void addLineupChanges(Routes&);
void addLineupStore(Routes&);
void addLineupViewer(Routes&);

void addBattleFeatures(Routes& routes) {
  addBattles(routes);
  addLineupStore(routes);
  addLineupChanges(routes);
  addLineupViewer(routes);
}

}  // namespace standin
