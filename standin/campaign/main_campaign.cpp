// The main campaign: chapters of stages, their stars, chests and daily attempts, and the story battle after chapter 2.
#include "standin/campaign/main_campaign.h"

#include <numeric>

#include "campaign/main/chapter_table.h"
#include "campaign/main/drop_table.h"
#include "campaign/main/monster_table.h"
#include "standin/activities/daily_tasks.h"
#include "standin/battle/battle.h"
#include "standin/monetisation/opening_race.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

namespace tables = 主线副本Config;

constexpr int noStamina = 101, locked = 110, noAttempts = 111, chestClaimed = 112, tooFewStars = 113;
constexpr int chestCount = 3, fullStars = 3;
constexpr int attemptToken = 254;
constexpr int storyChapter = 2;

struct Chapter {
  int id = 0;
  std::vector<int> stars{};  // one for each cleared stage
  std::array<bool, chestCount> claimed{};

  const tables::江湖副本Info& row() const { return tables::江湖配置.at(id); }
  int size() const { return row().关卡数(); }
  int cleared() const { return static_cast<int>(stars.size()); }
  int totalStars() const { return std::reduce(stars.begin(), stars.end()); }
  // The chests ask for one, two and three stars per stage on average. With 10 stages that is 10,
  // 20 and 30 stars, so the last one needs full stars everywhere.
  bool earned(int chest) const { return totalStars() >= size() * (chest + 1); }

  bool chestWaiting() const {
    for (int chest = 0; chest < chestCount; ++chest) {
      if (earned(chest) && !claimed.at(chest)) return true;
    }
    return false;
  }
};
SAVED_FIELDS(Chapter, id, stars, claimed)

using Chapters = std::map<int, Chapter>;

Chapters& chapters(Player& player) { return player.section<Chapters>("chapters"); }
// The chapter is created with its id on first use, since row() looks up the table by it. An
// existing one is left as it is.
Chapter& chapter(Player& player, int id) { return chapters(player).try_emplace(id, Chapter{id}).first->second; }
int& storyWon(Player& player) { return ever(player, "story battle won"); }

Chapter& openChapter(Player& player, int id) {
  // The chapter after the last cleared one is open too: with 9 cleared, chapter 10 can be played
  // and 11 is locked.
  require(tables::江湖配置.contains(id) && id <= sect(player).chaptersCleared + 1, locked);
  return chapter(player, id);
}

// A view of one stage, counted from 0. It refers to the saved chapter and doesn't copy it, so
// changes made through it last. Elements of a map stay in place when others are added.
struct Stage {
  Chapter& chapter;
  int index;

  bool boss() const { return index + 1 == chapter.size(); }
  bool elite() const { return tables::判断关卡是否为精英关卡(chapter.id, index) >= 0; }
  // Attempts and raises are counters of the day, so they need no reset here.
  int& attempts(Player& player) const { return today(player, "attempts " + key()); }
  int& raises(Player& player) const { return today(player, "raises " + key()); }
  int attemptsLeft(Player& player) const {
    // A boss or elite stage allows 30 fights a day and 30 more for each raise, so 90 after two.
    // The other stages allow 99 and can't be raised.
    return (boss() || elite() ? 30 + 30 * raises(player) : 99) - attempts(player);
  }
  // The fifth stage of chapter 3 has index 4 and the key 304, which stays unique while a chapter
  // has at most 100 stages.
  std::string key() const { return std::to_string(chapter.id * 100 + index); }
};

Stage openStage(Player& player, Request& in) {
  auto& own = openChapter(player, in.i16());
  const int index = in.index(own.size());
  // Stages open in order: with 5 cleared, index 5 is the next one and index 6 is locked.
  require(index <= own.cleared(), locked);
  return {own, index};
}

// The table's monsters, led by the face that the board shows. The table ends before the campaign does.
Team guards(const Stage& stage) {
  constexpr int lastListedChapter = 22;
  const int id = stage.chapter.id;
  // From chapter 23 on the rows of chapter 22 are used, so stage index 3 of chapter 25 takes row
  // 2203. The face still comes from the chapter's own row.
  const auto& row = tables::副本怪物配置.at(std::min(id, lastListedChapter) * 100 + stage.index);
  std::vector kinds(row.怪物ID.begin(), row.怪物ID.end());
  // Zeros stand for empty places. They have to go before the face is put in, so that it replaces
  // the first real monster.
  std::erase(kinds, 0);
  const auto& faces = tables::副本怪物配置表.at(id);
  if (stage.boss()) kinds.at(0) = faces.BossID;
  else if (stage.elite()) kinds.at(0) = faces.精英ID.at(0);
  return monsters(kinds, row.等级, 45 + 5 * id);
}

// A stage's first clear always drops. The table names an art, where a reward names one of its pieces.
Rewards drops(const Stage& stage) {
  const auto key = tables::获取关卡掉落物ID(stage.chapter.id, stage.index);
  if (!key) return {};
  const auto& row = tables::精英掉落物配置.at(*key);
  // A stage not yet cleared has an index equal to the number cleared, so the chance is skipped.
  // This works only as long as drops is asked before recordStars adds the stage.
  if (stage.index < stage.chapter.cleared() && !dice::chance(row.掉落概率)) return {};
  auto drop = fromTable(dice::oneOf(row.list));
  // An art numbered 12 in the table drops as piece 120, 121 or 122.
  if (drop.kind == Kind::artFragment) drop.id = drop.id * 10 + dice::between(0, 2);
  return {drop};
}

// Both limits are checked before anything is spent. The stamina is one point per fight and the
// daily task counts the fights, whether they are won or not, because this runs before the battle.
void pay(Player& player, const Stage& stage, int fights) {
  require(stage.attemptsLeft(player) > 0, noAttempts);
  require(pool(player, PoolKind::stamina).points >= fights, noStamina);
  spend(player, PoolKind::stamina, fights);
  countTask(player, Task::campaign, fights);
}

// The tutorial counts on sect level 2 after two stages.
Spoils win(Player& player, const Stage& stage, int fights) {
  // Attempts are counted here, so only fights that were won use them up.
  stage.attempts(player) += fights;
  Rewards found;
  // Each fight draws its own drops, and equal ones are merged into one entry below.
  for (int i = 0; i < fights; ++i) std::ranges::copy(drops(stage), std::back_inserter(found));
  // At sect level 1 a fight brings 15 experience, so the two tutorial stages bring 30 if the level
  // stays at 1 in between.
  return {.sectExp = fights * (10 + 5 * sect(player).level),
          .silver = fights * stage.chapter.row().关卡银两,
          .discipleExp = fights * tables::获取关卡经验值(stage.chapter.id, stage.index),
          .rewards = merged(found)};
}

void recordStars(Player& player, const Stage& stage, int stars) {
  auto& own = stage.chapter;
  // The list has no gaps, so the stage just after its end is appended and an earlier one is
  // already there. The next line then keeps the better result.
  if (stage.index == own.cleared()) own.stars.push_back(stars);
  own.stars.at(stage.index) = std::max(own.stars.at(stage.index), stars);
  // Clearing the boss, the last stage, clears the chapter and so opens the next one. Winning an
  // old boss again changes nothing.
  if (stage.boss()) sect(player).chaptersCleared = std::max(sect(player).chaptersCleared, own.id);
}

Team favouredTeam(Player& player) {
  auto team = ownTeam(player);
  // Only an open fate is changed, so one that has already been set for the team still holds.
  if (team.fate == Fate::open) team.fate = Fate::wins;
  return team;
}

Reply readProgress(Player& player, Request&) {
  const int cleared = sect(player).chaptersCleared;
  auto out = Reply::ok().i16(cleared).u8(storyWon(player));
  // One entry for each cleared chapter and one for the next. A chapter that the table lacks sends
  // zeros, so the entries stay in step with their numbers.
  for (int id = 1; id <= cleared + 1; ++id) {
    if (tables::江湖配置.contains(id)) out.u8(chapter(player, id).totalStars()).u8(chapter(player, id).chestWaiting());
    else out.u8(0).u8(false);
  }
  return out.u8(openingRaceRunning(player));
}

Reply readStages(Player& player, Request& in) {
  auto& own = openChapter(player, in.i16());
  auto out = Reply::ok().u8(own.cleared()).u8s(own.claimed).u8s(own.stars);
  for (int index = 0; index < own.cleared(); ++index) out.i16(Stage{own, index}.attempts(player));
  // The raises of the elite stages come first, in the order of the table, and that of the boss
  // follows as the last entry.
  for (const int index : own.row().精英位置) out.u8(Stage{own, index}.raises(player));
  return out.u8(Stage{own, own.size() - 1}.raises(player));
}

Reply challenge(Player& player, Request& in) {
  const auto stage = openStage(player, in);
  pay(player, stage, 1);
  const bool inTutorial = stage.chapter.id == 1 && stage.index < 2;
  const auto battle = fight(inTutorial ? favouredTeam(player) : ownTeam(player), guards(stage));
  // A lost fight has cost its stamina, but it takes no attempt and leaves the stars alone.
  if (!battle.won) return battleReply(player, battle, {});
  // The spoils have to be worked out before the stars are recorded, or the first clear would no
  // longer count as one and its sure drop would be lost.
  const auto spoils = win(player, stage, 1);
  recordStars(player, stage, battle.stars());
  return battleReply(player, battle, spoils);
}

Reply challengeTenTimes(Player& player, Request& in) {
  const auto stage = openStage(player, in);
  // The first test guards the second, as only cleared stages have an entry in the list of stars.
  require(stage.index < stage.chapter.cleared() && stage.chapter.stars.at(stage.index) == fullStars);
  // With 4 attempts left only 4 fights are made and paid for. With none left, pay refuses the
  // request.
  const int fights = std::min(10, stage.attemptsLeft(player));
  pay(player, stage, fights);
  const bool teachingDropped = false;
  return settlementReply(player, {.won = true}, win(player, stage, fights)).u8(fights).u8(teachingDropped);
}

Reply raiseLimit(Player& player, Request& in) {
  const auto stage = openStage(player, in);
  // Ordinary stages are refused before a token is spent, since a raise would not change their
  // limit.
  require(stage.boss() || stage.elite());
  spend(player, item(attemptToken));
  ++stage.raises(player);
  return Reply::ok().i32(held(player, Kind::item, attemptToken));
}

Reply claimChest(Player& player, Request& in) {
  auto& own = openChapter(player, in.i16());
  const int chest = in.index(chestCount);
  require(own.earned(chest), tooFewStars);
  // The chest is marked only after the stars have been checked, so asking too early doesn't lose
  // it.
  require(!std::exchange(own.claimed.at(chest), true), chestClaimed);
  // Takes the last row that starts at or before this chapter. With rows for 1 and 5, chapter 7
  // would use row 5. A row at or below the lowest chapter has to exist.
  const auto& rows = std::prev(tables::首次通关奖励配置.upper_bound(own.id))->second;
  return Reply::ok().rewards(grantAll(player, {fromTable(rows.at(chest).at(0))}));
}

// The prize is a disciple, which the tutorial's last steps put into the lineup.
Reply fightStoryBattle(Player& player, Request&) {
  require(sect(player).chaptersCleared >= storyChapter && !storyWon(player), locked);
  auto villain = monsters({tables::副本怪物配置表.at(7).BossID}, 10);
  villain.villain = true;
  const auto battle = fight(favouredTeam(player), villain);
  // Only a win is remembered, so a lost story battle can be fought again.
  storyWon(player) = battle.won;
  const Spoils spoils{.silver = 5000, .rewards = {{Kind::disciple, tables::副本怪物配置表.at(storyChapter).BossID, 1}}};
  return battleReply(player, battle, battle.won ? spoils : Spoils{});
}

// So many chapters, and so many stages of the next, each with that many stars.
void setProgress(Player& player, int cleared, int stages, int stars) {
  chapters(player).clear();
  sect(player).chaptersCleared = cleared;
  storyWon(player) = cleared >= storyChapter;
  // The length of the list is what counts as cleared, so the stars are assigned to as many stages
  // as the chapter has.
  for (int id = 1; id <= cleared; ++id) chapter(player, id).stars.assign(chapter(player, id).size(), stars);
  if (stages > 0) chapter(player, cleared + 1).stars.assign(stages, stars);
}

void seedVeteran(Player& player) {
  setProgress(player, 9, 8, fullStars);
  for (int id = 1; id <= 8; ++id) chapter(player, id).claimed.fill(true);
  // One star on the boss leaves the chapter two short of the last chest. With the first chest
  // claimed below, the second is the one that waits.
  chapter(player, 9).stars.back() = 1;
  chapter(player, 9).claimed.front() = true;
  chapter(player, 10).stars.back() = 2;
}

}  // namespace

bool starChestWaiting(Player& player) {
  return std::ranges::any_of(chapters(player), [](const auto& entry) { return entry.second.chestWaiting(); });
}

void addMainCampaign(Routes& routes) {
  routes.on(103, 40, readProgress);
  routes.on(103, 41, readStages);
  routes.on(103, 42, challenge);
  routes.on(103, 43, claimChest);
  routes.on(103, 63, challengeTenTimes);
  routes.on(103, 64, raiseLimit);
  routes.on(103, 69, fightStoryBattle);
  routes.veteran(seedVeteran);
  routes.given("chapters", [](Player& player, Arguments& words) {
    // The words are taken into variables one by one, because the order in which a call evaluates
    // its arguments is not fixed.
    const int cleared = words.number();
    const int stages = words.numberOr(0);
    setProgress(player, cleared, stages, words.numberOr(fullStars));
  });
  routes.given("attempts", [](Player& player, Arguments& words) {
    // Braces evaluate from left to right, so the chapter is read before the stage index.
    // Parentheses of a call would not promise that.
    const Stage stage{chapter(player, words.number()), words.number()};
    stage.attempts(player) = words.number();
  });
}

}  // namespace standin
