// Qi and cultivation.

namespace standin {

class Routes;

void addQiPractice(Routes&);
void addQiStore(Routes&);
void addTeaching(Routes&);

void addQiFeatures(Routes& routes) {
  addQiStore(routes);
  addQiPractice(routes);
  addTeaching(routes);
}

}  // namespace standin
