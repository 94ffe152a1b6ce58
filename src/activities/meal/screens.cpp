/*
 * Registers the screen class 吃鸡C as the module named "吃鸡".
 */
#include "activities/meal/meal_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_meal() { module<吃鸡C>("吃鸡"); }

}  // namespace screens
