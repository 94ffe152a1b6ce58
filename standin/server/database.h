// The SQLite file: accounts, sessions, sect names, and each player's sections as JSON text.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "standin/server/wire.h"

namespace SQLite {
class Database;
}

namespace standin {

// A player is one account in one zone; its id is the account's digits followed by three of the zone.
constexpr Id playerId(Id account, int zone) { return account * 1000 + zone; }
constexpr Id accountOf(Id player) { return player / 1000; }
constexpr int zoneOf(Id player) { return static_cast<int>(player % 1000); }

class Database {
 public:
  explicit Database(const std::string& file);
  ~Database();

  // Keeps what `work` wrote only if it returns.
  void transaction(const std::function<void()>& work);

  bool hasAccount(Id account);
  void addAccount(Id account, std::string_view password);
  bool passwordMatches(Id account, std::string_view password);

  // An account has one session at a time: a new one supersedes the last, in whichever zone.
  int openSession(Id player);
  bool sessionMatches(Id player, int token);

  // False when another player of the zone has the name.
  bool claimName(Id player, const std::string& name);

  bool hasPlayer(Id player);
  std::optional<std::string> section(Id player, const std::string& name);
  void setSection(Id player, const std::string& name, const std::string& json);

 private:
  std::unique_ptr<SQLite::Database> sql_;
};

}  // namespace standin
