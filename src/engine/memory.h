// What the process holds of the system's memory.
#pragma once

namespace engine {

// Hands the pages that the heap has freed back to the system. The allocator keeps what a burst of work freed, so a
// process that builds and drops as much as a battle does would seem to grow with every battle. A millisecond or two.
void giveBackFreedMemory();

// Collects the script heap at the next moment when nothing moves: what a burst of work left there would otherwise
// stay until the heap runs short, which may be long after.
void collectScriptHeapWhenStill();

}  // namespace engine
