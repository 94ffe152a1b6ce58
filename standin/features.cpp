// The folders of features. Each lists its own in its features.cpp.
#include "standin/server/routes.h"

namespace standin {

void addShellFeatures(Routes&);
void addDiscipleFeatures(Routes&);
void addEquipmentFeatures(Routes&);
void addQiFeatures(Routes&);
void addBattleFeatures(Routes&);
void addCampaignFeatures(Routes&);
void addAllianceFeatures(Routes&);
void addListFeatures(Routes&);
void addActivityFeatures(Routes&);
void addMonetisationFeatures(Routes&);

// The veteran is seeded in this order: the lineup needs its disciples and gear.
Routes allFeatures() {
  Routes routes;
  addShellFeatures(routes);
  addDiscipleFeatures(routes);
  addEquipmentFeatures(routes);
  addQiFeatures(routes);
  addBattleFeatures(routes);
  addCampaignFeatures(routes);
  addAllianceFeatures(routes);
  addListFeatures(routes);
  addActivityFeatures(routes);
  addMonetisationFeatures(routes);
  return routes;
}

}  // namespace standin
