/*
 * Passes one request to the current stage and the other to glibc's allocator; without glibc the
 * latter does nothing.
 */
#include "engine/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/private/stage.h"

namespace engine {

void collectScriptHeapWhenStill() { Stage::current().collectWhenStill(); }

void giveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine
