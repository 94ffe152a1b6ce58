// The merchant and the exchange shops.

namespace standin {

class Routes;

void addGoods(Routes&);

void addListFeatures(Routes& routes) { addGoods(routes); }

}  // namespace standin
