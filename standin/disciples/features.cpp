// Owning and raising disciples.

namespace standin {

class Routes;

void addRoster(Routes&);
void addCapture(Routes&);

void addDiscipleFeatures(Routes& routes) {
  addRoster(routes);
  addCapture(routes);
}

}  // namespace standin
