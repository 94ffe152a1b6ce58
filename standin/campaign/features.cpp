// The campaign and the other places to fight through.

namespace standin {

class Routes;

void addMainCampaign(Routes&);
void addFirstClears(Routes&);
void addMountains(Routes&);

void addCampaignFeatures(Routes& routes) {
  addMainCampaign(routes);
  addFirstClears(routes);
  addMountains(routes);
}

}  // namespace standin
