// The merchant and the exchange shops.

namespace standin {

// Registers the shops of this folder, handing the same Routes to each in turn. A new shop needs
// both a declaration here and a call in addListFeatures.
class Routes;

void addBlacksmith(Routes&);
void addGiftPacks(Routes&);
void addGoods(Routes&);
void addQiExchange(Routes&);
void addQiPavilion(Routes&);
void addStarPavilion(Routes&);
void addStarShops(Routes&);
void addWaterPavilion(Routes&);
void addWheels(Routes&);

void addListFeatures(Routes& routes) {
  addGoods(routes);
  addGiftPacks(routes);
  addBlacksmith(routes);
  addQiPavilion(routes);
  addQiExchange(routes);
  addStarPavilion(routes);
  addStarShops(routes);
  addWaterPavilion(routes);
  addWheels(routes);
}

}  // namespace standin
