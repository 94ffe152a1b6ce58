#include "engine/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void giveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine
