#include "standin/monetisation/letters.h"

#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {

SAVED_FIELDS(Letter, type, rewards, numbers, texts, id)

namespace {

// The list is not paged and must fit one reply; the rest show as these are claimed.
constexpr std::ptrdiff_t mostListed = 50;

struct Mailbox {
  std::vector<Letter> letters;
  Id newestListed = 0;
};
SAVED_FIELDS(Mailbox, letters, newestListed)

Mailbox& mailbox(Player& player) { return player.section<Mailbox>("letters"); }

void writeLetter(Reply& out, const Letter& letter) {
  out.i64(letter.id).u8(static_cast<int>(letter.type)).rewards(letter.rewards);
  out.u8(std::ssize(letter.numbers)).i16s(letter.numbers).u8(std::ssize(letter.texts));
  for (const auto& text : letter.texts) out.text8(text);
}

Reply readLetters(Player& player, Request&) {
  auto& box = mailbox(player);
  const auto count = std::min(std::ssize(box.letters), mostListed);
  auto out = Reply::ok().i16(count);
  for (int i = 0; i < count; ++i) {
    writeLetter(out, box.letters.at(i));
    box.newestListed = box.letters.at(i).id;
  }
  return out;
}

// The client credits the rewards that it was listed, and keeps the claimed letter itself.
Reply claim(Player& player, Request& in) {
  auto& letters = mailbox(player).letters;
  const auto letter = std::ranges::find(letters, in.i64(), &Letter::id);
  require(letter != letters.end());
  grantAll(player, letter->rewards);
  letters.erase(letter);
  return Reply::ok();
}

// Nothing reports a letter as read, so mere news goes the day after it was delivered.
void dropOldNews(Player& player) {
  auto& box = mailbox(player);
  std::erase_if(box.letters,
                [&](const Letter& letter) { return letter.rewards.empty() && letter.id <= box.newestListed; });
}

void seedVeteran(Player& player) {
  const int month = calendar::monthOfYear();
  const int day = calendar::dayOfMonth();
  sendLetter(player, {LetterType::freeText, {ingots(200), item(4, 5)}, {}, {"欢迎回到澜墟,一点心意请训练师收下:"}});
  sendLetter(player, {LetterType::maintenance, {leaves(100), silver(50'000)}, {month, day}});
  sendLetter(player, {LetterType::towerRank, {item(6, 5), item(7, 5)}, {0, 12}});
  sendLetter(player, {LetterType::arenaRank, {leaves(60), item(3, 40)}, {27}});
  sendLetter(player, {LetterType::robbery, {}, {0, 0, 7, 1}, {"听雨楼"}});
  sendLetter(player, {LetterType::arenaChallenge, {}, {0, 0}, {"沧浪水榭"}});
  sendLetter(player, {LetterType::tournamentPrediction, {ingots(50)}});
}

// TEXT, then any number of KIND ID COUNT.
void givenLetter(Player& player, Arguments& words) {
  Letter letter{.texts = {words.word()}};
  while (!words.empty()) letter.rewards.push_back(words.reward());
  sendLetter(player, letter);
}

}  // namespace

void sendLetter(Player& player, Letter letter) {
  letter.id = newId(player);
  mailbox(player).letters.push_back(std::move(letter));
}

void addLetters(Routes& routes) {
  routes.on(255, 41, readLetters);
  routes.on(255, 42, claim);
  routes.newDay(dropOldNews);
  routes.veteran(seedVeteran);
  routes.given("letter", givenLetter);
  routes.given("no-letters", [](Player& player, Arguments&) { mailbox(player).letters.clear(); });
}

}  // namespace standin
