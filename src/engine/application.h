// The program in its window, and the device around it.
#pragma once

#include <functional>
#include <string>

namespace engine {

// Opens the window and the save in the user's data folder, calls `start`, and runs frames until the game quits.
// With a data name, the save is that program's, whatever the title.
int runWindow(const std::string& title, const std::function<void()>& start, const std::string& dataName = "");

void quit();

// In the browser. An empty address opens nothing.
void openUrl(const std::string& url);

// Stable for this device, and of no use for recognising it elsewhere.
std::string deviceId();

int versionCode();

}  // namespace engine
