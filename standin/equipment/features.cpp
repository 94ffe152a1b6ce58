// Equipment, arts and manuals.

namespace standin {

// Registers every feature of this folder on the one Routes it is given.
class Routes;

void addEquipmentStore(Routes&);
void addStrengthening(Routes&);
void addWorkshop(Routes&);
void addSalvage(Routes&);
void addArtStore(Routes&);
void addArtGrowth(Routes&);
void addArtFragments(Routes&);
void addSets(Routes&);
void addManualStore(Routes&);

void addEquipmentFeatures(Routes& routes) {
  addEquipmentStore(routes);
  addStrengthening(routes);
  addWorkshop(routes);
  addSalvage(routes);
  addArtStore(routes);
  addArtGrowth(routes);
  addArtFragments(routes);
  addSets(routes);
  // Comes after addArtStore because seeding the manuals puts one on the player's first art.
  addManualStore(routes);
}

}  // namespace standin
