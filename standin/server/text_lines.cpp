// The text port, on which a request and its answer are lines of text. Only the older rename screen speaks on it
// for real; the registration lines of the developers' tools are answered and change nothing.
#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "standin/server/server.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr std::string_view accepted = "1", refused = "0";
constexpr std::size_t longestName = 85;  // characters: what the sect's naming field takes

std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields{""};
  for (const char letter : line) {
    if (letter == '~') fields.emplace_back();
    else fields.back() += letter;
  }
  return fields;
}

std::size_t charactersIn(const std::string& text) {
  return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

std::string Server::answerLine(const std::string& line) {
  // "101~ACCOUNT~NAME~DEVICE". A name with a "~" of its own makes more fields, and is refused.
  const auto fields = fieldsOf(line);
  if (fields.size() != 4 || fields[0] != "101") return std::string(refused);
  try {
    bool renamed = false;
    database_.transaction([&] { renamed = renameSect(fields[1], fields[2]); });
    return std::string(renamed ? accepted : refused);
  } catch (const std::exception& error) {
    fmt::print(stderr, "standin: a text line failed: {}\n", error.what());
    return std::string(refused);
  }
}

// The line names no zone and carries no password: only a player whose account entered the game in this run, and
// so has an open session, is renamed. A sect that the opening story has not founded yet has no name to change.
bool Server::renameSect(const std::string& account, const std::string& name) {
  Id number = 0;
  const auto [end, error] = std::from_chars(account.data(), account.data() + account.size(), number);
  if (error != std::errc() || end != account.data() + account.size()) return false;
  const auto entered = enteredWith_.find(number);
  if (entered == enteredWith_.end() || name.empty() || charactersIn(name) > longestName) return false;

  bool renamed = false;
  withPlayer(entered->second, [&](Player& player) {
    auto& own = sect(player);
    if (own.name.empty() || !player.claimName(name)) return;
    own.name = name;
    renamed = true;
  });
  return renamed;
}

}  // namespace standin
