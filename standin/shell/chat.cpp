// The world chat: the player's own phrases and emojis, among the chatter of the invented sects.
#include "standin/activities/daily_tasks.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/rivals.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int phrase = 0, emoji = 1;
constexpr int phrases = 33, emojis = 12;
constexpr int token = 31;
constexpr int mostPerDay = 200;
constexpr int offensive = 101, enoughForToday = 110, tooSoon = 111;

constexpr calendar::Time chatterInterval = 150;
constexpr int longestBacklog = 3;

struct Line {
  std::string sender;
  int kind = phrase;
  int index = 0;
};
SAVED_FIELDS(Line, sender, kind, index)

struct Chat {
  std::vector<Line> undelivered;
  std::int64_t chatterHeard = 0;  // the last interval delivered
  calendar::Time lastSent = 0;
};
SAVED_FIELDS(Chat, undelivered, chatterHeard, lastSent)

Chat& chat(Player& player) { return player.section<Chat>("chat"); }
int& sentToday(Player& player) { return today(player, "chat lines"); }

// By the clock and not by the dice, so that a poll never changes what another request rolls.
Line chatter(std::int64_t interval) {
  const auto& sender = rivals().at(interval * 37 % rivals().size()).name;
  if (interval % 3 == 0) return {sender, emoji, static_cast<int>(interval / 3 % emojis) + 1};
  return {sender, phrase, static_cast<int>(interval * 7 % phrases)};
}

Reply poll(Player& player, Request&) {
  auto& state = chat(player);
  const auto current = calendar::now() / chatterInterval;
  std::vector<Line> lines;
  for (auto i = std::max(state.chatterHeard, current - longestBacklog) + 1; i <= current; ++i) {
    lines.push_back(chatter(i));
  }
  std::ranges::move(state.undelivered, std::back_inserter(lines));
  state.undelivered.clear();
  state.chatterHeard = current;

  auto out = Reply::ok().u8(lines.size());
  for (const auto& line : lines) out.text8(line.sender).u8(line.kind).u8(line.index);
  return out;
}

Reply accept(Player& player) {
  chat(player).lastSent = calendar::now();
  return Reply::ok().i32(++sentToday(player));
}

Reply sayFixed(Player& player, int kind, int index) {
  const int cooldown = sentToday(player) < 50 ? 5 : sentToday(player) < 100 ? 10 : 60;
  if (calendar::now() < chat(player).lastSent + cooldown) return Reply().u8(tooSoon).i64(chat(player).lastSent);

  chat(player).undelivered.push_back({sect(player).name, kind, index});
  countTask(player, Task::chat);
  return accept(player);
}

// A poll has no room for free text, so nobody hears it.
Reply sayFreely(Player& player, const std::string& text) {
  require(!text.empty());
  require(text.find("外挂") == text.npos, offensive);
  spend(player, item(token));
  return accept(player);
}

// Byte 9 is a kind or the length of a text. A text of one letter differs from an emoji only in being no emoji's number.
Reply say(Player& player, Request& in) {
  if (sentToday(player) >= mostPerDay) return Reply().u8(enoughForToday).i32(sentToday(player));

  auto fixed = in;
  const int kind = fixed.u8();
  const int index = fixed.u8();
  const bool isFixed = (kind == phrase && index < phrases) || (kind == emoji && index >= 1 && index <= emojis);
  return isFixed ? sayFixed(player, kind, index) : sayFreely(player, in.text8());
}

}  // namespace

void addChat(Routes& routes) {
  routes.on(172, poll);
  routes.on(173, say);
}

}  // namespace standin
