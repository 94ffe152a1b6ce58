// Equipment, arts and manuals.

namespace standin {

class Routes;

void addEquipmentStore(Routes&);
void addArtStore(Routes&);
void addManualStore(Routes&);

void addEquipmentFeatures(Routes& routes) {
  addEquipmentStore(routes);
  addArtStore(routes);
  addManualStore(routes);
}

}  // namespace standin
