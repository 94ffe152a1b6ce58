// The bus by which one component tells others, by a name, that something happened. Posting is synchronous.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/properties.h"

struct Notification {
  std::string name;
  engine::Value data;  // Usually the number of a list's row.
};

class NotificationCenter {
 public:
  using Handler = std::function<void(const Notification&)>;

  static NotificationCenter& DefaultCenter();

  // A second registration of the same observer under a name changes nothing.
  void AddObserver(engine::Component& observer, const std::string& name, Handler handler);
  void RemoveObserver(const engine::Component& observer, const std::string& name);

  // Calls the observers in the order in which they registered, skipping hidden ones.
  void PostNotification(const std::string& name, engine::Value data = {});

 private:
  struct Observer {
    std::weak_ptr<engine::Component> component;
    Handler handler;
  };
  std::map<std::string, std::vector<std::shared_ptr<Observer>>> notifications;
};

// The short forms. Since hidden observers are skipped, a component registers once, when it is created.
void observe(engine::Component& observer, const std::string& name, std::function<void()> handler);
void observe(engine::Component& observer, const std::string& name, std::function<void(int data)> handler);
void notify(const std::string& name, engine::Value data = {});
