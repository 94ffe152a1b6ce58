// The engine without a display, on a clock that is stepped by hand: for the driver and the tests.
// Input goes through Qt's own delivery, exactly as a player's would. One harness at a time, any number in turn.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

class Harness {
 public:
  static constexpr Seconds kFrame{1.0 / 60};

  Harness();
  ~Harness();

  // Each frame also waits for a running worker.
  void step();
  void wait(Seconds duration);
  // A step after which something is drawn, as in a window where something moves.
  void stepDrawing();
  // How many times the script heap was collected at a still moment.
  int stillCollections() const;

  void press(Vec2 point);
  void move(Vec2 point);
  void release(Vec2 point);
  void key(const std::string& name);   // "T", "Return", "Ctrl+A"
  void type(const std::string& text);  // As an input method commits it.
  void leaveAndComeBack();             // To another application.

  // Something a player can see: a node, or a text that its template left unnamed.
  struct Sight {
    Node node;
    std::string kind;
    std::string text;  // As drawn. A button's is that of its label.
    Vec2 centre, size;
  };
  std::vector<Sight> sights();  // Back to front, without what is covered.

  // Empty if a touch at the node's centre would reach it, or a button that it is part of; otherwise why not.
  std::string obstacle(const Node& node);
  void scrollIntoView(const Node& node);

  // As a player's window of that many pixels, which starts as large as the canvas.
  void resize(int width, int height);
  // A PNG of 540 × 960, whatever the window's size.
  void shot(const std::string& file);

  // What the game asked for, and did not get.
  std::string openedUrl;
  bool quitAsked = false;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
