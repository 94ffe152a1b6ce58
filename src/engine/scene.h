// The scene as a whole: its root, its templates, and what lies under a point.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine::scene {

// As large as the canvas.
Node root();

// Makes the template at a resource path (without ".qml") the last child of the parent, hidden, with all its
// components created. `own` goes on its root.
Node instantiate(const std::string& path, const Node& parent, std::shared_ptr<Component> own = nullptr);

// Lets the items of an instance that will be wanted soon be made while a worker waits on the network: once the next
// frame is drawn, between frames. The first `instantiate` of that template under that parent then takes them and
// only creates its components. Nothing is made if it comes first.
void buildAhead(const std::string& path, const Node& parent);

// Every node that would take a touch at that point, nearest first.
std::vector<Node> hitTest(Vec2 point);

// How many clicks the nodes have had so far, the one being handled included.
int clickCount();

// Every text that is on show at this moment, named or decoration, as drawn (without markup), in the order that the
// scene holds them, depth first; covered ones too. What an input field holds or hints is no text of the scene's.
std::vector<std::string> shownTexts();

}  // namespace engine::scene
