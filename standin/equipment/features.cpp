// Equipment, arts and manuals.

namespace standin {

class Routes;

void addEquipmentStore(Routes&);
void addStrengthening(Routes&);
void addArtStore(Routes&);
void addManualStore(Routes&);

void addEquipmentFeatures(Routes& routes) {
  addEquipmentStore(routes);
  addStrengthening(routes);
  addArtStore(routes);
  addManualStore(routes);
}

}  // namespace standin
