// What the developers' tools talk to. The build fixes the values (the top of CMakeLists.txt); the driver's tours
// hand in their own peers. The secrets among them are never logged, shown or traced.
#pragma once

#include <string>

struct ToolSettings {
  std::string server;       // Of the text requests and the test battle: never the game's own setting.
  std::string queryServer;  // The second address of each console screen.
  std::string grantServer;
  std::string testAccount, testPassword;
  std::string tcpPeer;
  int exchangePort = 0, burstPort = 0;
  std::string httpUrl;
  std::string udpPeer;
  int udpPeerPort = 0;
  std::string udpListen;
  int udpListenPort = 0;
  std::string probePeer;
  int probePort = 0;

  static ToolSettings fromBuild();
};

inline ToolSettings toolSettings;
