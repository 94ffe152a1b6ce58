/*
 * Packs a test's arguments into frames and passes them straight to the server, without sockets.
 * Logging in stores the player and token that later sends carry, so a test enters before it asks.
 * The dice are seeded and the clock is set at construction, which makes runs repeatable.
 */
#include "tests/standin/session.h"

#include "standin/server/dice.h"

namespace standin {

Session::Session(const std::string& databaseFile, Routes routes) : server(databaseFile, std::move(routes)) {
  dice::seed(1);
  setClock(wednesdayMorning);
}

Session& Session::enterAsNewcomer(Id account) {
  // An account already registered is refused here and simply logged in below.
  sendCredentials(101, account, "secret");
  return enter(playerId(account, openZones), "secret");
}

Session& Session::enter(Id id, std::string_view password) {
  player = id;
  token = at(sendCredentials(105, id, password), 1).i32();
  return *this;
}

Bytes Session::send(int command, const Fields& arguments) {
  // The head is nine bytes, so arguments start at byte 9; one zero byte closes the frame.
  const auto frame = Fields().u8(command).i64(player).bytes(arguments.data()).u8(0);
  return server.answer({frame.data(), version, token}).value();
}

Bytes Session::sendCredentials(int command, Id id, std::string_view password) {
  const auto frame = Fields().u8(command).i64(id).i32(std::ssize(password)).bytes(password);
  return server.answer({frame.data(), version, token}).value();
}

Request Session::ask(int command, const Fields& arguments) {
  const auto reply = send(command, arguments);
  EXPECT_EQ(statusOf(reply), 1) << "request " << command;
  return at(reply, 1);
}

void Session::given(const std::string& line) { EXPECT_EQ(server.control("given " + line), "ok") << line; }

void Session::setClock(std::int64_t seconds) { EXPECT_EQ(server.control("clock " + std::to_string(seconds)), "ok"); }

std::int64_t Session::silver() { return at(send(227), 17).i64(); }

int Session::itemCount(int id) {
  auto bag = ask(201, Fields().u8(0));
  for (int rows = bag.i32(); rows > 0; --rows) {
    const int listed = bag.i16();
    const int count = bag.i32();
    if (listed == id) return count;
  }
  return 0;
}

}  // namespace standin
