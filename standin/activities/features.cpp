// Tasks, sign-in and events.

namespace standin {

// Puts the activities' registration functions behind one call, addActivityFeatures, which hands
// the same Routes to each in turn. They are declared by hand here, so a new activity needs both a
// declaration and a call, and a definition with the same signature, or linking fails.
class Routes;

void addDailyTasks(Routes&);
void addSignIn(Routes&);
void addEvents(Routes&);
void addHub(Routes&);
void addWorship(Routes&);
void addMeals(Routes&);
void addBounty(Routes&);
void addLevelRewards(Routes&);
void addAchievements(Routes&);
void addBoardDraw(Routes&);
void addDragonVein(Routes&);
void addFragmentWorkshop(Routes&);
void addLoginReward(Routes&);
void addSkyMending(Routes&);
void addWishing(Routes&);
void addViewingHall(Routes&);

void addActivityFeatures(Routes& routes) {
  addDailyTasks(routes);
  addSignIn(routes);
  addEvents(routes);
  addHub(routes);
  addWorship(routes);
  addMeals(routes);
  addBounty(routes);
  addLevelRewards(routes);
  addAchievements(routes);
  addBoardDraw(routes);
  addDragonVein(routes);
  addFragmentWorkshop(routes);
  addLoginReward(routes);
  addSkyMending(routes);
  addWishing(routes);
  addViewingHall(routes);
}

}  // namespace standin
