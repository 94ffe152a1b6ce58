// Owning and raising disciples.

namespace standin {

class Routes;

void addRoster(Routes&);

void addDiscipleFeatures(Routes& routes) { addRoster(routes); }

}  // namespace standin
