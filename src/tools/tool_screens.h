// What the tools' templates name, and the page that holds them.
#pragma once

namespace tools {

inline constexpr auto 工具页名 = "工具";

void registerScreens();

}  // namespace tools
