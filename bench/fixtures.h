// Screens that the game opens only once something has been chosen for them (a disciple, an art, a piece of gear, a
// qi, a video, a hint). Opened by name alone they fault, or close at once; these open them as the game's presses do.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Fixture {
  // Each runs in a frame of its own, untimed, before each opening: the screens and rows that the player goes through.
  std::vector<std::function<void()>> before;
  // Runs in a frame, timed like any other opening: what the player's last press does.
  std::function<void()> open;
  // Its start hides it when it is first made, as its Part says; shown from the second opening on.
  bool hiddenAtFirst = false;
};

// The fixture of a screen, or null if opening it by name is what the game does.
const Fixture* fixtureOf(const std::string& screen);

// The stand-in's lines that script the answers which it does not give itself, for the screens that no press reaches:
// told it before each run that opens every screen, for both openings.
std::vector<std::string> scriptedAnswers();

}  // namespace bench
