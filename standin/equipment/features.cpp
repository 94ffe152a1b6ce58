// Equipment, arts and manuals.

namespace standin {

class Routes;

void addEquipmentStore(Routes&);
void addStrengthening(Routes&);
void addWorkshop(Routes&);
void addSalvage(Routes&);
void addArtStore(Routes&);
void addManualStore(Routes&);

void addEquipmentFeatures(Routes& routes) {
  addEquipmentStore(routes);
  addStrengthening(routes);
  addWorkshop(routes);
  addSalvage(routes);
  addArtStore(routes);
  addManualStore(routes);
}

}  // namespace standin
