// Tasks, sign-in and events.

namespace standin {

class Routes;

void addDailyTasks(Routes&);
void addSignIn(Routes&);
void addEvents(Routes&);

void addActivityFeatures(Routes& routes) {
  addDailyTasks(routes);
  addSignIn(routes);
  addEvents(routes);
}

}  // namespace standin
