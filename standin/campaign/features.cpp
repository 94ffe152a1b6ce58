// The campaign and the other places to fight through.

namespace standin {

class Routes;

void addMainCampaign(Routes&);
void addFirstClears(Routes&);

void addCampaignFeatures(Routes& routes) {
  addMainCampaign(routes);
  addFirstClears(routes);
}

}  // namespace standin
