// What differs from one deployment to the next. The build fixes the values; the driver hands the game others.
#pragma once

#include <string>

struct Deployment {
  std::string server;
  int port = 0;
  int textPort = 0;
  int uploadPort = 0;
  std::string cipherKey;
  std::string cipherVector;
  std::string sponsorUrl;    // Empty: every purchase says that it is not open.
  std::string sponsorItems;  // Ids between commas, in the order of 商品.
  std::string awakeningUrl;
  std::string awakeningItems;
  std::string chatGroupUrl;  // Empty: the group button says that it is not open.
  std::string mysteryCode;
  bool developer = false;  // F12 lists the older screens.

  // The values of the CMake cache.
  static Deployment fromBuild();
};

// Set once, when the game starts.
inline Deployment deployment;
