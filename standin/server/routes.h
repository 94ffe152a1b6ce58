// What the features tell the server: their requests, their `given` lines and their hooks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "standin/server/player.h"

namespace standin {

// The words of a control line, read in order. A missing or malformed one throws.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  bool empty();
  std::string word();
  std::string rest();
  int number();
  int numberOr(int fallback) { return empty() ? fallback : number(); }
  std::int64_t wideNumber();
  Reward reward() { return {static_cast<Kind>(number()), number(), wideNumber()}; }  // KIND ID COUNT

 private:
  std::istringstream words_;
};

struct Route {
  int command = 0;
  std::optional<int> sub;  // byte 9, for a command that serves several actions

  auto operator<=>(const Route&) const = default;
};

// The three numbers that come with the claim for a watched advertisement. Their meaning is the feature's.
struct Advert {
  int first = 0, second = 0, third = 0;
};

class Routes {
 public:
  // The request stands on its first argument: behind the account number and the sub-command, if the route has one.
  using Handler = std::function<Reply(Player&, Request&)>;
  using AdvertHandler = std::function<Reply(Player&, const Advert&)>;
  using Given = std::function<void(Player&, Arguments&)>;
  using Hook = std::function<void(Player&)>;

  void on(int command, Handler handler);
  void on(int command, int sub, Handler handler);

  // Answers 255/87 for one type of advertisement (`monetisation/adverts.h`).
  void advert(int type, AdvertHandler handler);

  // For a request that carries no session; it stands behind the command byte.
  void beforeLogin(int command, std::function<Reply(Request&)> handler);

  void given(const std::string& name, Given apply);

  // Fills a new veteran's record. These run in the order of the feature lists, and use no dice.
  void veteran(Hook seed) { veteran_.push_back(std::move(seed)); }

  // These run before a player's first request of the period, the very first included: month, then week, then day.
  void newMonth(Hook hook) { newMonth_.push_back(std::move(hook)); }
  void newWeek(Hook hook) { newWeek_.push_back(std::move(hook)); }
  void newDay(Hook hook) { newDay_.push_back(std::move(hook)); }

 private:
  friend class Server;

  std::map<Route, Handler> handlers_;
  std::map<int, std::function<Reply(Request&)>> beforeLogin_;
  std::shared_ptr<std::map<int, AdvertHandler>> adverts_;
  std::map<std::string, Given> givens_;
  std::vector<Hook> veteran_, newMonth_, newWeek_, newDay_;
};

// Every feature of the game.
Routes allFeatures();

}  // namespace standin
