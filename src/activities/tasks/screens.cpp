/*
 * Registers the screen class 每日任务C as the module named "每日任务".
 */
#include "activities/tasks/task_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_tasks() { module<每日任务C>("每日任务"); }

}  // namespace screens
