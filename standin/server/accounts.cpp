// Zones, registration and login: the requests that come before a session.
#include "standin/server/server.h"

namespace standin {
namespace {

constexpr std::string_view veteranPassword = "demo";  // public: the README tells it to everyone

constexpr int registered = 10000;
constexpr int alreadyRegistered = 20025;
constexpr int wrongCredentials = 4;
constexpr int zoneNotOpen = 115;

constexpr std::size_t shortestCredentialFrame = 13;
constexpr Id largestAccount = 999'999'999'999'999;  // with the zone's three digits it still fits 64 bits

}  // namespace

void Server::addAccountRoutes() {
  if (!database_.hasAccount(veteranAccount)) database_.addAccount(veteranAccount, veteranPassword);

  routes_.beforeLogin(101, [this](Request& in) { return registerAccount(in); });
  routes_.beforeLogin(105, [this](Request& in) { return enterGame(in); });
  routes_.beforeLogin(106, [this](Request& in) { return checkLogin(in); });
  routes_.beforeLogin(107, [](Request&) { return Reply::ok().i32(openZones).i32(openZones); });
  routes_.beforeLogin(109, [](Request&) { return Reply::ok(); });
}

Reply Server::registerAccount(Request& in) {
  // Some older screens send this command too, with the account number alone.
  require(in.size() >= shortestCredentialFrame);
  const Id account = in.i64();
  const auto password = in.text32();
  require(account > 0 && account <= largestAccount && !password.empty());

  if (database_.hasAccount(account)) return Reply().i16(alreadyRegistered);
  database_.addAccount(account, password);
  return Reply().i16(registered);
}

Reply Server::checkLogin(Request& in) {
  const Id account = in.i64();
  require(database_.passwordMatches(account, in.text32()), wrongCredentials);
  return Reply::ok();
}

Reply Server::enterGame(Request& in) {
  const Id id = in.i64();
  require(database_.passwordMatches(accountOf(id), in.text32()), wrongCredentials);
  require(zoneOf(id) >= 1 && zoneOf(id) <= openZones, zoneNotOpen);

  ensureVeteran(zoneOf(id));
  lastEntered_ = id;
  enteredWith_[accountOf(id)] = id;
  return Reply::ok().i32(database_.openSession(id));
}

// The veteran is at home in every zone. The record is made at first need, by when the driver has set the clock.
void Server::ensureVeteran(int zone) {
  const Id id = playerId(veteranAccount, zone);
  if (database_.hasPlayer(id)) return;
  withPlayer(id, [this](Player& player) {
    for (const auto& seed : routes_.veteran_) seed(player);
  });
}

}  // namespace standin
