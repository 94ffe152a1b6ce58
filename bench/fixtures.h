// Screens that the game opens only once something has been chosen for them (a disciple, an art, a qi, a video, a
// hint). Opened by name alone they would show nothing; these open them as the game's own presses do.
#pragma once

#include <functional>
#include <string>

namespace bench {

struct Fixture {
  // Opened first, and not timed: the screen in which the player presses. Empty for none.
  std::string opener;
  // Runs inside a frame, timed like any other opening: what that press does.
  std::function<void()> open;
};

// The fixture of a screen, or null if opening it by name is what the game does.
const Fixture* fixtureOf(const std::string& screen);

}  // namespace bench
