// A stand-in without sockets, and a player at it: for tests of its rules.
#pragma once

#include <gtest/gtest.h>

#include "standin/server/server.h"

namespace standin {

constexpr std::int64_t wednesdayMorning = 1749636000;  // 2025-06-11 10:00
constexpr std::int64_t oneDay = 86400;

// A request's arguments are little-endian fields, just as a reply's are.
using Fields = Reply;

class Session {
 public:
  explicit Session(const std::string& databaseFile = ":memory:", Routes routes = allFeatures());

  Session& enterAsVeteran() { return enter(playerId(veteranAccount, openZones), "demo"); }
  Session& enterAsNewcomer(Id account = 13900000001);  // registered, the sect not yet named
  Session& enter(Id id, std::string_view password);

  // The whole reply, status included.
  Bytes send(int command, const Fields& arguments = {});
  Bytes sendCredentials(int command, Id id, std::string_view password);

  // Expects success, and stands behind the status.
  Request ask(int command, const Fields& arguments = {});

  void given(const std::string& line);
  void setClock(std::int64_t seconds);

  std::int64_t silver();
  int itemCount(int id);

  Server server;
  Id player = 0;
  int token = 0;
  std::string version = "0856B6E";
};

// The field that starts at this offset of a reply.
inline Request at(const Bytes& reply, std::size_t offset) { return Request(reply, offset); }

inline int statusOf(const Bytes& reply) { return Request(reply).u8(); }

}  // namespace standin
