// Owning and raising disciples.

namespace standin {

// Registers the disciple features by handing one Routes to each add function in turn; a forward
// declaration is enough, since only references to it pass through here.
class Routes;

void addRoster(Routes&);
void addTraining(Routes&);
void addTransmission(Routes&);
void addFame(Routes&);
void addFruits(Routes&);
void addCapture(Routes&);
void addGrowth(Routes&);
void addMeridians(Routes&);
void addArtifacts(Routes&);

void addDiscipleFeatures(Routes& routes) {
  addRoster(routes);
  addTraining(routes);
  addTransmission(routes);
  addFame(routes);
  addFruits(routes);
  addCapture(routes);
  addGrowth(routes);
  addMeridians(routes);
  addArtifacts(routes);
}

}  // namespace standin
