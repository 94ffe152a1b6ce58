// A running game with no screen open, for account 13000000060 in zone 1, against a scripted server.
// A fault that the test does not claim with `takeFaults` fails it.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/component.h"
#include "engine/log.h"
#include "support/finger.h"
#include "support/scripted_server.h"

class QImage;

class GameTest : public testing::Test {
 protected:
  // Bytes 1 to 8 of every frame, in hex.
  static constexpr std::string_view kAccount = "61ba62ccd20b0000";

  GameTest();
  ~GameTest() override;

  // A template written in the test, with QtQuick, Engine and the kit imported, shown in the default layer.
  engine::Node show(const std::string& qml, std::shared_ptr<engine::Component> own = nullptr);

  // The toast's text, which is then taken off the screen. Empty if there is none.
  std::string takeToast();
  int takeFaults();

  // A later press or showing, at which a store may try again a read that failed.
  void laterOccasion();

  // What the window shows now, 540 × 960, as a shot reads it back.
  QImage picture();

  // Opens a screen by its name, or hides one that is made, as a player's tap would, and lets the frame settle.
  void openScreen(const std::string& screen);
  void closeScreen(const std::string& screen);

  engine::Harness harness;
  Finger finger{harness};
  ScriptedServer server;

 private:
  int claimedFaults_ = engine::faultCount();  // A count kept for the whole process
};
