// The stand-in without its sockets: answers packets and control lines, one transaction each.
#pragma once

#include <deque>
#include <map>

#include "standin/server/envelope.h"
#include "standin/server/routes.h"

namespace standin {

constexpr Id veteranAccount = 13000000060;
constexpr int openZones = 3;  // the last is the one proposed to a newcomer

class Server {
 public:
  Server(const std::string& databaseFile, Routes routes);

  // The unpacked reply, or nothing to close the connection unanswered.
  std::optional<Bytes> answer(const Packet& packet);

  // Carries out one line of the driver: "ok", "ok VALUE" or "error TEXT".
  std::string control(const std::string& line);

  // The answer to one line of the text port, unpacked, with the device's id behind its last "~": "1" or "0".
  std::string answerLine(const std::string& line);

  // Whether command 100, which names any player, is carried out: off unless the tools' tours ask for it.
  void allowOperator(bool allowed) { operator_ = allowed; }

 private:
  // What becomes of the usual answer: it is sent as it is, cut to its first half, or with bytes changed.
  enum class Damage { none, cut, garble };
  struct Script {
    Route route;
    bool answersFromState = false;
    std::optional<Bytes> reply;
    Damage damage = Damage::none;
    unsigned seed = 0;
  };

  // server.cpp
  Reply dispatch(const Packet& packet);
  void withPlayer(Id id, const Routes::Hook& action);
  void rollOver(Player& player);
  std::optional<Script> takeScript(const Bytes& frame);
  Bytes answerFromState(const Packet& packet);

  // operator.cpp
  static bool isOperatorRequest(const Bytes& frame);
  Reply operatorRequest(const Bytes& frame);

  // text_lines.cpp
  bool renameSect(const std::string& account, const std::string& name);

  // accounts.cpp
  void addAccountRoutes();
  Reply registerAccount(Request& in);
  Reply checkLogin(Request& in);
  Reply enterGame(Request& in);
  void ensureVeteran(int zone);

  // control.cpp
  std::string carryOut(Arguments& line);
  void addScript(Arguments& line);
  void applyGiven(Arguments& line);

  Database database_;
  ParsedSections parsed_;
  Routes routes_;
  std::deque<Script> scripts_;
  Id lastEntered_ = playerId(veteranAccount, openZones);
  std::map<Id, Id> enteredWith_;  // account → the player who entered last with it, in this run
  int unknownRequests_ = 0;
  bool operator_ = false;
};

}  // namespace standin
