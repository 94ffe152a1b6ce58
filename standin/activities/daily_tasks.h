// The daily tasks, which other features' requests count towards.
#pragma once

namespace standin {

class Player;

enum class Task {
  campaign = 1,
  strengthenEquipment = 2,
  comprehendArt = 3,
  tower = 4,
  cultivateDisciple = 5,
  arena = 6,
  boatTrip = 7,
  chat = 9,
  buyGiftPack = 10,
  practise = 11,
};

void countTask(Player& player, Task task, int times = 1);

// A finished task or a reached daily chest is unclaimed.
bool taskRewardWaiting(Player& player);

}  // namespace standin
