// Owning and raising disciples.

namespace standin {

class Routes;

void addRoster(Routes&);
void addTraining(Routes&);
void addTransmission(Routes&);
void addCapture(Routes&);

void addDiscipleFeatures(Routes& routes) {
  addRoster(routes);
  addTraining(routes);
  addTransmission(routes);
  addCapture(routes);
}

}  // namespace standin
