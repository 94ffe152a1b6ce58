/*
 * Delivers named notifications to components that registered a handler, at once and in the
 * caller's thread. One shared centre holds the observers by name, and the free functions wrap it
 * for handlers that take nothing or an integer. Components are held weakly, so registering does
 * not keep one alive, and a post clears out those that are gone.
 */
#include "core/util/notifications.h"

#include "engine/log.h"

NotificationCenter& NotificationCenter::DefaultCenter() {
  static NotificationCenter defaultCenter;
  return defaultCenter;
}

void NotificationCenter::AddObserver(engine::Component& observer, const std::string& name, Handler handler) {
  if (name.empty()) return engine::warn("在AddObserver函数中指定的是空名称!.");
  auto& observers = notifications[name];
  // A second registration of the same component under the same name is dropped, and the first
  // handler stays.
  if (std::ranges::any_of(observers, [&](const auto& old) { return old->component.lock().get() == &observer; })) return;
  observers.push_back(std::make_shared<Observer>(observer.weak_from_this(), std::move(handler)));
}

void NotificationCenter::RemoveObserver(const engine::Component& observer, const std::string& name) {
  std::erase_if(notifications[name], [&](const auto& old) { return old->component.lock().get() == &observer; });
}

void NotificationCenter::PostNotification(const std::string& name, engine::Value data) {
  if (name.empty()) return engine::warn("Null name sent to PostNotification.");
  const auto entry = notifications.find(name);
  if (entry == notifications.end()) return engine::warn("在PostNotification的通知列表中未找到: {}", name);
  const Notification notification{name, std::move(data)};
  auto& observers = entry->second;

  // A handler may add and remove observers, so each step looks afresh for one that has not been called.
  std::set<std::shared_ptr<engine::Component>> called;
  while (true) {
    // Must come before the search: an expired observer locks to null, which would be taken for a
    // component not yet called.
    std::erase_if(observers, [](const auto& observer) { return observer->component.expired(); });
    const auto next =
        std::ranges::find_if(observers, [&](const auto& o) { return !called.contains(o->component.lock()); });
    if (next == observers.end()) return;
    // A copy, so that the handler survives its own removal from the list while it runs.
    const auto observer = *next;
    // Marked before the call, and marked even if disabled, or the loop would find it again without
    // end. An observer added during the post is still reached by it.
    const auto& component = *called.insert(observer->component.lock()).first;
    if (component->isEnabled()) engine::guarded(name, [&] { observer->handler(notification); });
  }
}

void observe(engine::Component& observer, const std::string& name, std::function<void()> handler) {
  NotificationCenter::DefaultCenter().AddObserver(observer, name, [handler](const Notification&) { handler(); });
}

void observe(engine::Component& observer, const std::string& name, std::function<void(int)> handler) {
  NotificationCenter::DefaultCenter().AddObserver(
      observer, name, [handler](const Notification& notification) { handler(notification.data.integer()); });
}

void notify(const std::string& name, engine::Value data) {
  NotificationCenter::DefaultCenter().PostNotification(name, std::move(data));
}
