/*
 * Registers the screen class 签到UI as the module named "签到".
 */
#include "activities/sign_in/sign_in_screen.h"
#include "core/ui/registry.h"

namespace screens {

void activities_sign_in() { module<签到UI>("签到"); }

}  // namespace screens
