#include "standin/server/server.h"

#include <random>
#include <utility>

#include <fmt/format.h>

#include "standin/server/calendar.h"

namespace standin {
namespace {

constexpr std::string_view clientVersion = "0856B6E";
constexpr int loggedInElsewhere = 51;
constexpr int clientTooOld = 61;
constexpr std::size_t subCommandOffset = 9;
constexpr std::size_t largestPackedReply = 4096;
constexpr std::array gatewayNotices{41, 43, loggedInElsewhere, clientTooOld, 71};

struct LastSeen {
  int month = -1;
  int week = -1;
  int day = -1;
};
SAVED_FIELDS(LastSeen, month, week, day)

Route routeOf(const Bytes& frame) {
  Route route{Request(frame).u8(), std::nullopt};
  if (frame.size() > subCommandOffset) route.sub = Request(frame, subCommandOffset).u8();
  return route;
}

// For the log. Byte 9 is named only where it is a sub-command, so nothing of a password gets there.
std::string nameOf(const Route& route) {
  const bool multiplexed = route.command == 100 || route.command == 102 || route.command == 103 || route.command == 255;
  return multiplexed && route.sub ? fmt::format("{}/{}", route.command, *route.sub) : std::to_string(route.command);
}

void checkSendable(const Bytes& reply) {
  const int first = Request(reply).u8();
  for (const int status : gatewayNotices) {
    if (first == status) throw std::logic_error(fmt::format("the client would take first byte {} for a notice", first));
  }
  if (reply.size() > largestPackedReply / 2 && gzip(reply).size() > largestPackedReply) {
    throw std::length_error("the reply is too long");
  }
}

// A few bytes anywhere take other values; the first never becomes one of the client's notices, which are not
// the server's to garble into.
Bytes garbled(Bytes reply, unsigned seed) {
  std::mt19937 dice(seed);
  const auto anyOf = [&](int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(dice); };
  for (std::size_t changes = 1 + reply.size() / 16; changes > 0; --changes) {
    const auto at = static_cast<std::size_t>(anyOf(0, static_cast<int>(reply.size()) - 1));
    int value = static_cast<unsigned char>(reply[at]);
    while (value == static_cast<unsigned char>(reply[at]) ||
           (at == 0 && std::ranges::find(gatewayNotices, value) != gatewayNotices.end())) {
      value = anyOf(0, 255);
    }
    reply[at] = static_cast<char>(value);
  }
  return reply;
}

}  // namespace

Server::Server(const std::string& databaseFile, Routes routes) : database_(databaseFile), routes_(std::move(routes)) {
  addAccountRoutes();
}

std::optional<Bytes> Server::answer(const Packet& packet) {
  const auto script = takeScript(packet.frame);
  if (script && !script->answersFromState) return script->reply;
  // The request is carried out and saved whatever becomes of its answer on the way, as on a line that fails.
  auto reply = answerFromState(packet);
  if (script && script->damage == Damage::cut) reply.resize(reply.size() / 2);
  if (script && script->damage == Damage::garble) reply = garbled(std::move(reply), script->seed);
  return reply;
}

Bytes Server::answerFromState(const Packet& packet) {
  try {
    Bytes reply;
    database_.transaction([&] {
      reply = dispatch(packet).data();
      checkSendable(reply);
    });
    return reply;
  } catch (const Refusal& refusal) {
    return Bytes(1, static_cast<char>(refusal.status));
  } catch (const std::exception& error) {
    fmt::print(stderr, "standin: request {} failed: {}\n", nameOf(routeOf(packet.frame)), error.what());
    return Bytes(1, '\0');
  }
}

Reply Server::dispatch(const Packet& packet) {
  require(packet.version == clientVersion, clientTooOld);
  const auto route = routeOf(packet.frame);
  Request in(packet.frame, 1);
  if (routes_.beforeLogin_.contains(route.command)) return routes_.beforeLogin_.at(route.command)(in);
  if (isOperatorRequest(packet.frame)) return operatorRequest(packet.frame);

  auto found = routes_.handlers_.find(route);
  if (found == routes_.handlers_.end()) found = routes_.handlers_.find({route.command, std::nullopt});
  if (found == routes_.handlers_.end()) {
    ++unknownRequests_;
    throw std::invalid_argument("unknown request");
  }

  const Id id = in.i64();
  require(database_.sessionMatches(id, packet.token), loggedInElsewhere);
  if (found->first.sub) in.u8();
  Reply reply;
  withPlayer(id, [&](Player& player) { reply = found->second(player, in); });
  return reply;
}

void Server::withPlayer(Id id, const Routes::Hook& action) {
  Player player(database_, id, &parsed_);
  rollOver(player);
  action(player);
  player.save();
}

void Server::rollOver(Player& player) {
  const auto advance = [&](int& seen, int current, const std::vector<Routes::Hook>& hooks) {
    if (std::exchange(seen, current) == current) return;
    for (const auto& hook : hooks) hook(player);
  };
  auto& seen = player.section<LastSeen>("last seen");
  advance(seen.month, calendar::month(), routes_.newMonth_);
  advance(seen.week, calendar::week(), routes_.newWeek_);
  advance(seen.day, calendar::day(), routes_.newDay_);
}

std::optional<Server::Script> Server::takeScript(const Bytes& frame) {
  const auto route = routeOf(frame);
  const auto found = std::ranges::find_if(scripts_, [&](const Script& script) {
    return script.route.command == route.command && (!script.route.sub || script.route.sub == route.sub);
  });
  if (found == scripts_.end()) return std::nullopt;
  auto script = std::move(*found);
  scripts_.erase(found);
  return script;
}

}  // namespace standin
