// What the real window switches on, and the harness leaves off or watches.
#pragma once

#include <functional>
#include <string>

#include <QObject>

namespace engine {

struct Host {
  QObject* speakers = nullptr;  // Owns the sounds; without it, silence.
  std::function<void(const std::string&)> openUrl;
  std::function<void()> quit;
};

inline Host host;

}  // namespace engine
