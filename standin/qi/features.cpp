// Qi and cultivation.

namespace standin {

// Lets each qi and cultivation feature register its own handlers on the one Routes passed in. Only
// references to it are handled here, so the class need not be defined.
class Routes;

void addQiPractice(Routes&);
void addQiStore(Routes&);
void addQiGrowth(Routes&);
void addSeclusion(Routes&);
void addQiTraining(Routes&);
void addTeaching(Routes&);
void addMasterArts(Routes&);
void addGuidance(Routes&);
void addBoatTrips(Routes&);

void addQiFeatures(Routes& routes) {
  addQiStore(routes);
  addQiGrowth(routes);
  addSeclusion(routes);
  addQiTraining(routes);
  addQiPractice(routes);
  addTeaching(routes);
  addMasterArts(routes);
  addGuidance(routes);
  addBoatTrips(routes);
}

}  // namespace standin
