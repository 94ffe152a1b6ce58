// Owning and raising disciples.

namespace standin {

class Routes;

void addRoster(Routes&);
void addTraining(Routes&);
void addTransmission(Routes&);
void addFame(Routes&);
void addFruits(Routes&);
void addCapture(Routes&);

void addDiscipleFeatures(Routes& routes) {
  addRoster(routes);
  addTraining(routes);
  addTransmission(routes);
  addFame(routes);
  addFruits(routes);
  addCapture(routes);
}

}  // namespace standin
