// The lines by which the driver steers the stand-in.
#include <cctype>

#include <fmt/format.h>

#include "standin/server/calendar.h"
#include "standin/server/server.h"

namespace standin {
namespace {

// Reads "255/22" as command 255 with sub-command 22, and "210" as a command whose sub-command
// stays empty, which is not the same as sub-command 0.
Route parseRoute(std::string text) {
  std::ranges::replace(text, '/', ' ');
  Arguments parts(text);
  Route route{parts.number(), std::nullopt};
  if (!parts.empty()) route.sub = parts.number();
  return route;
}

// Blanks may stand anywhere, even inside a byte. Digits are checked before converting because
// std::stoi stops quietly at a bad character and would read "1g" as 1. The lambdas take unsigned
// char, as the cctype functions are undefined for negative values.
Bytes parseHex(std::string digits) {
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
  const bool allHex = std::ranges::all_of(digits, [](unsigned char c) { return std::isxdigit(c); });
  if (digits.empty() || digits.size() % 2 != 0 || !allHex) throw std::invalid_argument("not whole bytes in hex");
  Bytes bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

}  // namespace

std::string Server::control(const std::string& line) {
  try {
    Arguments words(line);
    return carryOut(words);
  } catch (const std::exception& error) {
    return fmt::format("error {}", error.what());
  }
}

std::string Server::carryOut(Arguments& line) {
  const auto verb = line.word();
  if (verb == "unknown") return fmt::format("ok {}", unknownRequests_);
  if (verb == "knows") {
    const auto route = parseRoute(line.word());
    // Without a sub-command, any action of that command will do.
    const bool known = routes_.beforeLogin_.contains(route.command) ||
                       std::ranges::any_of(routes_.handlers_, [&](const auto& handler) {
                         // The match is loose on both sides: a handler registered without a
                         // sub-command answers for any, so one for 210 makes 210/5 known too.
                         return handler.first.command == route.command &&
                                (!route.sub || handler.first.sub == route.sub || !handler.first.sub);
                       });
    return fmt::format("ok {}", known ? 1 : 0);
  }

  if (verb == "clock") calendar::freeze(line.wideNumber());
  else if (verb == "reply") addScript(line);
  else if (verb == "forget") scripts_.clear();
  else if (verb == "given") applyGiven(line);
  else throw std::invalid_argument("no such line: " + verb);
  return "ok";
}

// The fixed words are tested before the hex. None of them is valid hex, so bytes can't be mistaken
// for a word. Scripts are added to those already there, and "forget" drops them all.
void Server::addScript(Arguments& line) {
  const auto route = parseRoute(line.word());
  const auto text = line.rest();
  if (text == "none") scripts_.push_back({route, false, std::nullopt});
  else if (text == "pass") scripts_.push_back({route, true, std::nullopt});
  else if (text == "cut") scripts_.push_back({route, true, std::nullopt, Damage::cut});
  else if (text.starts_with("garble ")) {
    // Skips the seven characters of "garble ", leaving the seed.
    Arguments seed(text.substr(7));
    scripts_.push_back({route, true, std::nullopt, Damage::garble, static_cast<unsigned>(seed.number())});
  } else scripts_.push_back({route, false, parseHex(text)});
}

// Applies to the player who entered the game last, after making sure that zone has its veteran.
void Server::applyGiven(Arguments& line) {
  const auto name = line.word();
  if (!routes_.givens_.contains(name)) throw std::invalid_argument("no such given: " + name);
  database_.transaction([&] {
    ensureVeteran(zoneOf(lastEntered_));
    withPlayer(lastEntered_, [&](Player& player) { routes_.givens_.at(name)(player, line); });
    // Leftover words show only after the given has read its own. Throwing inside the transaction
    // then undoes what it stored, so a line with too many words changes nothing.
    if (!line.empty()) throw std::invalid_argument("too many arguments: " + line.rest());
  });
}

}  // namespace standin
