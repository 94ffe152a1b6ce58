// The sect itself, its bag and its main page.

namespace standin {

class Routes;

void addResources(Routes&);
void addNaming(Routes&);
void addBag(Routes&);
void addItemUse(Routes&);
void addGiftCodes(Routes&);
void addMainPage(Routes&);
void addChat(Routes&);
void addSectPage(Routes&);

void addShellFeatures(Routes& routes) {
  addResources(routes);
  addNaming(routes);
  addBag(routes);
  addItemUse(routes);
  addGiftCodes(routes);
  addMainPage(routes);
  addChat(routes);
  addSectPage(routes);
}

}  // namespace standin
