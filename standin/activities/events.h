// The four events that take turns by the calendar, the same for every player.
#pragma once

#include <array>

namespace standin {

struct Events {
  int captureDisciple;
  std::array<int, 2> shrineEquipment;
  int dayOfFifteen;  // the capture and the shrine change every fifteen days
  int giftPack;
  std::array<int, 2> boxArts;
  int dayOfSeven;  // the gift pack and the art box every Monday
};

Events todaysEvents();

}  // namespace standin
