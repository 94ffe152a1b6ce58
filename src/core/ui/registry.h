// How a folder's screens.cpp tells the game what it holds. src/campaign/tower/screens.cpp would read:
//
//   namespace screens {
//   void campaign_tower() {
//     module<血战C>("血战");
//     component<楼层格>("楼层格");
//   }
//   }
#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/ui/modules.h"
#include "engine/component.h"

class IUIBase;

namespace screens {

struct Entry {
  engine::ComponentFactory make;
  std::string templatePath;
  UI层级 layer = UI层级::默认;
  bool older = false;  // Its component is a first-generation screen, which a developer run lists under F12.
};

// Everything that UIManager can open, by name.
inline tsl::ordered_map<std::string, Entry> openable;
inline std::vector<Entry> residents;

template <class T>
std::shared_ptr<engine::Component> make() {
  return std::make_shared<T>();
}

// The screen of a module. Its template and layer follow from the module's record.
template <class T>
void module(const std::string& name) {
  openable[name] = {make<T>, Config大功能::模板路径(name), Config大功能::模块(name).ui层级};
}

// A screen that is no module. Opening it hides nothing.
template <class T>
void screen(const std::string& name, std::string templatePath, UI层级 layer = UI层级::默认) {
  openable[name] = {make<T>, std::move(templatePath), layer, std::is_base_of_v<IUIBase, T>};
}

// The developer run's F12 list holds the older screens in the order in which they were listed, but these first.
inline std::vector<std::string> developerHeads;
// What a row of that list hands its screen as it opens it: "0" for a screen of one disciple. None by default.
inline std::map<std::string, std::string> developerInfo;
// The same, worked out as the row is pressed, for a screen that shows one of the account's own things.
inline std::map<std::string, std::function<std::string()>> developerInfoOnPress;

// A component, or a nested screen, that templates name in `components`.
template <class T>
void component(std::string name) {
  engine::registerComponent(std::move(name), make<T>);
}

// A component that runs from the start to the end of the game, with a template of its own if it shows anything.
template <class T>
void resident(std::string templatePath = "", UI层级 layer = UI层级::系统) {
  residents.push_back({make<T>, std::move(templatePath), layer});
}

// Calls the function of every screens.cpp. The build writes it.
void all();

}  // namespace screens
