/*
 * Keeps components in step with the node tree: makes those a template names, switches them on and
 * off with their nodes, and passes steps, frames and events to the enabled ones. Lifecycle::update
 * on a single component is the centre. It compares whether the component should be enabled with
 * whether it is, and makes the change; attaching, detaching and destroying set the created flag
 * and then call it. Enabled components stand in one shared list, which is copied before each walk.
 */
#include "engine/component.h"

#include "engine/log.h"
#include "engine/private/lifecycle.h"
#include "engine/private/node_item.h"

namespace engine {
namespace {

using Components = std::vector<std::shared_ptr<Component>>;

std::map<std::string, ComponentFactory> factories;
// The enabled components, in the order they were enabled. Only Lifecycle::update adds or removes
// entries.
Components running;

// Drops finished jobs whenever one is added, so the list does not grow with every timer that has
// run out.
Job kept(std::vector<Job>& jobs, Job job) {
  std::erase_if(jobs, [](const Job& old) { return !old.running(); });
  return jobs.emplace_back(std::move(job));
}

void cancelAll(std::vector<Job>& jobs) {
  // The list is emptied before the first cancel, so a job added meanwhile neither disturbs the
  // loop nor is cancelled by it.
  for (const auto& job : std::exchange(jobs, {})) job.cancel();
}

// A snapshot, because the steps may change the tree.
Components componentsFrom(NodeItem& root) {
  Components found;
  root.visit([&](NodeItem& item) { found.insert(found.end(), item.components.begin(), item.components.end()); });
  return found;
}

}  // namespace

// Registering a name again replaces its factory.
void registerComponent(std::string name, ComponentFactory make) { factories.insert_or_assign(name, std::move(make)); }

Job Component::start(Routine routine) {
  if (!enabled_) return {};
  const auto job = kept(routines_, launch(std::move(routine)));
  if (!enabled_) job.cancel();  // Its first step hid the node.
  return job;
}

void Component::stopRoutines() { cancelAll(routines_); }

Job Component::after(Seconds delay, std::function<void()> callback) {
  return kept(calls_, engine::after(delay, std::move(callback)));
}

Job Component::every(Seconds first, Seconds period, std::function<void()> callback) {
  return kept(calls_, engine::every(first, period, std::move(callback)));
}

void Component::cancelCalls() { cancelAll(calls_); }

void Component::operation(std::string name, std::function<void(int)> run) {
  operations_.insert_or_assign(std::move(name), std::move(run));
}

// For operations that need no argument: the one passed is ignored.
void Component::operation(std::string name, std::function<void()> run) {
  operation(std::move(name), [run = std::move(run)](int) { run(); });
}

void Lifecycle::add(NodeItem& item, std::shared_ptr<Component> component) {
  component->node_ = Node(&item);
  item.components.push_back(std::move(component));
}

void Lifecycle::create(NodeItem& root, std::shared_ptr<Component> own) {
  if (own) add(root, std::move(own));
  Components innermostFirst;
  const auto make = [&](NodeItem& item) {
    item.living = true;
    for (const auto& name : item.componentNames) {
      if (const auto factory = factories.find(name.toStdString()); factory != factories.end()) {
        add(item, factory->second());
      } else {
        reportFault(fmt::format("{} names the unknown component {}", Node(&item).path(), name.toStdString()));
      }
    }
  };
  // The first visitor makes the components, the second collects them once the nodes below are
  // done, which puts children before parents.
  root.visit(make, [&](NodeItem& item) { std::ranges::copy(item.components, std::back_inserter(innermostFirst)); });

  for (const auto& component : innermostFirst) {
    // The node may be gone by now, if an earlier component's created() removed it.
    if (component->node_) guarded("created", [&] { component->created(); });
  }
  // Set only after all the created() calls: update enables nothing without this flag, so no
  // component of the template is enabled while others are still being created.
  for (const auto& component : innermostFirst) component->created_ = true;
}

void Lifecycle::attach(NodeItem& item, std::shared_ptr<Component> component) {
  add(item, component);
  guarded("created", [&] { component->created(); });
  component->created_ = true;
  update(component);
}

void Lifecycle::detach(NodeItem& item, const Component& component) {
  const auto found = std::ranges::find_if(item.components, [&](const auto& held) { return held.get() == &component; });
  if (found == item.components.end()) return;
  // A copy of the pointer, which keeps the component alive after the node's list has let go of it.
  const auto held = *found;
  // Without the flag, update sees the component as inactive, so disabled() runs before
  // destroyed(). A nested detach during these calls finds the flag cleared and does not call
  // destroyed() a second time.
  const bool wasCreated = std::exchange(held->created_, false);
  update(held);
  if (wasCreated) guarded("destroyed", [&] { held->destroyed(); });
  held->cancelCalls();
  std::erase(item.components, held);
}

void Lifecycle::update(NodeItem& root) {
  for (const auto& component : componentsFrom(root)) update(component);
}

void Lifecycle::update(const std::shared_ptr<Component>& component) {
  const bool active = component->created_ && component->node_ && component->node_.active();
  if (active == component->enabled_) return;
  // Stored before the handler runs, so an update nested in the handler compares with the new state
  // instead of repeating the change.
  component->enabled_ = active;
  if (active) {
    running.push_back(component);
    guarded("enabled", [&] { component->enabled(); });
  } else {
    std::erase(running, component);
    component->stopRoutines();
    guarded("disabled", [&] { component->disabled(); });
  }
}

void Lifecycle::destroy(NodeItem& root) {
  for (const auto& component : componentsFrom(root)) {
    const bool wasCreated = std::exchange(component->created_, false);
    update(component);
    if (wasCreated) guarded("destroyed", [&] { component->destroyed(); });
    component->cancelCalls();
  }
}

void Lifecycle::forEachEnabled(std::string_view step, const std::function<void(Component&)>& run) {
  // Handlers may enable or disable components, so this walks a copy. One disabled meanwhile is
  // skipped by the test below; one enabled meanwhile waits for the next call.
  for (const auto& component : Components(running)) {
    if (component->enabled_) guarded(step, [&] { run(*component); });
  }
}

// Each step, and most components started long ago: only the new ones pay for the guard.
void Lifecycle::start() {
  for (const auto& component : Components(running)) {
    // The flag is set before the call and not cleared on disabling, so started() runs once, even
    // if the component is later disabled and enabled again.
    if (!component->enabled_ || std::exchange(component->started_, true)) continue;
    guarded("started", [&] { component->started(); });
  }
}

void Lifecycle::fixedStep() {
  forEachEnabled("fixed step", [](Component& component) {
    // A component enabled since the last start() has not started yet and is passed over until it
    // has.
    if (component.started_) component.fixedStep();
  });
}

void Lifecycle::frame() {
  forEachEnabled("frame", [](Component& component) {
    if (component.started_) component.frame();
  });
}

void Lifecycle::keyPressed(const std::string& key) {
  forEachEnabled("key", [&](Component& component) { component.keyPressed(key); });
}

void Lifecycle::paused(bool paused) {
  forEachEnabled("pause", [&](Component& component) { component.paused(paused); });
}

void Lifecycle::quitting() {
  forEachEnabled("quit", [](Component& component) { component.quitting(); });
}

}  // namespace engine
