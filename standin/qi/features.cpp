// Qi and cultivation.

namespace standin {

class Routes;

void addQiStore(Routes&);

void addQiFeatures(Routes& routes) { addQiStore(routes); }

}  // namespace standin
