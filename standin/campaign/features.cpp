// The campaign and the other places to fight through.

namespace standin {

class Routes;

void addMainCampaign(Routes&);
void addFirstClears(Routes&);
void addBoard(Routes&);
void addBoardFinds(Routes&);
void addTower(Routes&);
void addMountains(Routes&);

void addCampaignFeatures(Routes& routes) {
  addMainCampaign(routes);
  addFirstClears(routes);
  addBoard(routes);
  addBoardFinds(routes);
  addTower(routes);
  addMountains(routes);
}

}  // namespace standin
