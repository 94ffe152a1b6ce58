#include <QResource>

namespace engine {

// Called by the files that cmake/embed_resources.cmake generates.
bool mountArchive(const unsigned char* archive) { return QResource::registerResource(archive); }

}  // namespace engine
