#include "engine/harness.h"

#include <gmock/gmock.h>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace engine {
namespace {

// Each test of the game brings a harness of its own, and a run may hold any number of tests.
TEST(Harness, OneAfterAnotherEachStartsOnAFreshClockAndScene) {
  const int faults = faultCount();
  for (int run = 0; run < 3; ++run) {
    Harness harness;
    EXPECT_EQ(time::frameCount(), 0) << run;
    EXPECT_EQ(time::scale(), 1) << run;
    EXPECT_TRUE(harness.sights().empty()) << run;
    const auto tip = scene::instantiate("scene/Tip", scene::root());
    tip.show();
    tip.child("获得UIOBJ").show();
    time::setScale(3);
    harness.wait(1s);
    EXPECT_FALSE(harness.sights().empty()) << run;
  }
  EXPECT_EQ(faultCount(), faults) << lastFault();
}

}  // namespace
}  // namespace engine
