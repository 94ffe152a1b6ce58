// What the game keeps for the whole process, in the variables of its headers: as each test of the game finds it.
#pragma once

// Takes what they hold now, once the tables are read and before any test has run.
void keepGameState();
// Puts it back.
void restoreGameState();
