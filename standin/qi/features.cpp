// Qi and cultivation.

namespace standin {

class Routes;

void addQiPractice(Routes&);
void addQiStore(Routes&);

void addQiFeatures(Routes& routes) {
  addQiStore(routes);
  addQiPractice(routes);
}

}  // namespace standin
