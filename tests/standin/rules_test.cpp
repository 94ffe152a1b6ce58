// Winning, paying, and what the passing of time does.
#include <gmock/gmock.h>

#include "equipment/manuals/older_manual_table.h"
#include "lists/water_pavilion/star_pavilion_screen.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"
#include "standin/state/kinds.h"
#include "standin/state/panel.h"
#include "standin/state/sect.h"
#include "tests/standin/session.h"

namespace standin {
namespace {

using testing::ElementsAre;

// Calls the rules on a player directly, with a fresh in-memory database for every test and no
// server, login or frame between.
class StandinRules : public testing::Test {
 protected:
  Database database{":memory:"};
  Player player{database, 1};
};

// What one request parsed serves the next only while the stored text is the one that it came from, and only as a copy.
TEST(StandinSections, AKeptParsingServesOnlyItsOwnTextAndNeverTheChangesOfARequest) {
  Database database{":memory:"};
  ParsedSections parsed;
  const auto count = [&] {
    Player player(database, 1, &parsed);
    return disciples(player).size();
  };
  const auto grantAndSave = [&](int kind, bool save) {
    Player player(database, 1, &parsed);
    grant(player, {Kind::disciple, kind, 1});
    if (save) player.save();
  };
  grantAndSave(2000, true);
  const auto first = database.section(1, "disciples");
  EXPECT_EQ(count(), 1u);
  grantAndSave(3000, false);  // As a refused request: nothing of it is kept.
  EXPECT_EQ(count(), 1u);
  grantAndSave(3000, true);
  EXPECT_EQ(count(), 2u);
  // Puts the older text back behind the kept parsing, which by now holds two disciples; a count of
  // 1 shows that the text was compared.
  database.setSection(1, "disciples", *first);
  EXPECT_EQ(count(), 1u);
}

TEST_F(StandinRules, ANewDiscipleTakesOneOfItsSouls) {
  // Kind 2000 arrives twice: the first three make the disciple and leave 2 souls, the next three
  // add 3, which gives 5. The single soul of 1000 is used up, so its row vanishes, and 3000 keeps
  // 4 of 5.
  grantAll(player,
           {{Kind::souls, 1000, 1}, {Kind::disciple, 2000, 3}, {Kind::disciple, 2000, 3}, {Kind::souls, 3000, 5}});
  EXPECT_EQ(disciples(player).size(), 3u);
  EXPECT_THAT(allHeld(player, Kind::souls), ElementsAre(Reward{Kind::souls, 2000, 5}, Reward{Kind::souls, 3000, 4}));
}

TEST_F(StandinRules, PiecesGetIdsOfTheirOwnAndAManualsCountIsItsBonus) {
  // A manual's kind holds two numbers: 121 is art 12 with quality 1. Its count of 9 becomes the
  // bonus of one manual, whereas equipment with count 2 becomes two pieces, which the codex lists
  // once.
  grantAll(player, {{Kind::equipment, 2000, 2}, {Kind::art, 22, 1}, {Kind::manual, 121, 9}, {Kind::qi, 43, 1}});
  const std::set ids = {equipment(player).at(0).id, equipment(player).at(1).id, arts(player).at(0).id,
                        manuals(player).at(0).id, qi(player).at(0).id};
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_GT(*ids.begin(), 0);
  ASSERT_EQ(manuals(player).size(), 1u);
  const auto& manual = manuals(player).at(0);
  EXPECT_EQ(std::tuple(manual.artKind, manual.quality, manual.bonusKind), std::tuple(12, 1, 9));
  EXPECT_THAT(codex(player).equipment, ElementsAre(2000));
  EXPECT_ANY_THROW(grant(player, {Kind::equipment, 1001, 1}));
}

TEST_F(StandinRules, PayingTakesLeavesFirstAndNeverGoesBelowNothing) {
  grantAll(player, {leaves(300), {Kind::ingots, 7, 400}});
  // The 300 leaves go first and ingots cover the other 200 of 400, so a further 201 exceeds what
  // is left.
  spendLeavesThenIngots(player, 500);
  EXPECT_EQ(held(player, Kind::leaves), 0);
  EXPECT_EQ(held(player, Kind::ingots), 200);
  EXPECT_THROW(spendLeavesThenIngots(player, 201), Refusal);
  // A negative price would otherwise add ingots.
  EXPECT_THROW(spend(player, ingots(-1)), Refusal);
  EXPECT_THROW(spend(player, PoolKind::energy, 31), Refusal);
}

TEST_F(StandinRules, ExperienceCarriesOverSeveralLevels) {
  // Level 1 takes 25 and level 2 takes 54, so the last 3 remain at level 3.
  addSectExp(player, 25 + 54 + 3);
  EXPECT_EQ(std::pair(sect(player).level, sect(player).exp), std::pair(3, 3));
  EXPECT_EQ(held(player, Kind::ingots), 100);

  auto& golden = addDisciple(player, 1000);
  // Five levels at 100 lead from 1 to 6 and 150 more to 7; the remaining 149 is kept as
  // experience.
  addDiscipleExp(golden, 5 * 100 + 150 + 149);
  EXPECT_EQ(std::tuple(golden.level, golden.exp, golden.potential), std::tuple(7, 149, 120));
}

TEST_F(StandinRules, EquipmentIsWorthWhatTheClientShows) {
  const Equipment sword{.kind = 1000, .level = 25, .refineLevel = 2, .advance = 1, .recasts = {{{5}, {3}, {2}}}};
  EXPECT_EQ(statsOf(sword), Stats{.attack = 754});
}

TEST(StandinPlay, StaminaRecoversEachHalfHourUpToTheLimit) {
  Session session;
  session.enterAsVeteran().given("stamina 27");
  // The map runs in order of time, each step on the state the last one left. At 2700 one half hour
  // has passed and 900 seconds remain over; they must be kept for the second point to come at
  // 3600.
  for (const auto& [seconds, expected] : std::map<int, int>{{1799, 27}, {2700, 28}, {3600, 29}, {99999, 30}}) {
    session.setClock(wednesdayMorning + seconds);
    EXPECT_EQ(session.ask(240, Fields().u8(0)).i32(), expected) << seconds;
  }
  EXPECT_EQ(at(session.send(237, Fields().u8(4).i32(2)), 5).i32(), 50);
  EXPECT_EQ(session.itemCount(4), 34);
}

TEST(StandinPlay, FoundingASectPreparesTheTutorialOnce) {
  Session session;
  session.enterAsNewcomer();
  const auto found = [&](std::string_view name) { return session.send(239, Fields().i16(0).u8(2).text8(name)); };
  EXPECT_EQ(statusOf(found("凌霄剑阁")), 101);
  // The last name opens a three-byte UTF-8 character with E5 but continues it with plain ASCII, so
  // it is not valid text.
  for (const auto* name : {"", "abc", "青云!", "\xE5<b"}) EXPECT_EQ(statusOf(found(name)), 110) << name;
  EXPECT_EQ(at(found("青云门"), 1).i16(), 2029);
  EXPECT_EQ(statusOf(found("白云门")), 0);

  EXPECT_EQ(session.ask(140).i16(), 0);
  const auto bag = session.send(201, Fields().u8(0));
  EXPECT_THAT((std::array{at(bag, 5).i16(), at(bag, 11).i16(), at(bag, 17).i16()}), ElementsAre(18, 17, 60));

  const auto typeOfThePieceIn = [&](int pack) {
    session.ask(228, Fields().u8(pack).i32(1));
    const auto list = session.send(148, Fields().i32(0));
    // Reads the last row of the first page, where the new piece stands: with two rows that is 3 +
    // 33 * 1 = 36.
    return equipmentValues(at(list, 3 + 33 * (at(list, 1).i16() - 1)).i16()).type;
  };
  EXPECT_EQ(typeOfThePieceIn(17), 0);
  EXPECT_EQ(statusOf(session.send(228, Fields().u8(18).i32(1))), 0);
  session.given("level 5");
  EXPECT_EQ(typeOfThePieceIn(18), 2);
}

TEST(StandinPlay, BoxesOpenAndAChestNeedsItsKey) {
  Session session;
  session.enterAsVeteran();
  for (const int box : {15, 62, 76, 103, 107, 109, 116, 117, 163, 231, 232, 255}) {
    session.given("item " + std::to_string(box) + " 3");
    EXPECT_GT(session.ask(255, Fields().u8(118).i16(box).i32(3)).u8(), 0) << box;
    EXPECT_EQ(session.itemCount(box), 0);
  }
  for (const int quantity : {26, 0, -1}) EXPECT_EQ(statusOf(session.send(248, Fields().i32(quantity))), 0);
  const auto before = session.silver();
  session.ask(248, Fields().i32(25));
  EXPECT_EQ(session.silver(), before + 25 * 5000);
  EXPECT_EQ(session.itemCount(6), 5);
}

TEST(StandinPlay, ALetterPaysOnceAndMereNewsGoesTheNextDay) {
  Session session;
  session.enterAsNewcomer().given("letter 礼物 3 0 500");
  session.given("letter 消息");
  const auto letters = session.send(255, Fields().u8(41));
  EXPECT_EQ(at(letters, 1).i16(), 2);
  // The letter's id fills bytes 3 to 10; the reward of 3, 0 and 500 then takes seven bytes from
  // 13, and the title follows at 22.
  EXPECT_EQ(letters.substr(11, 11), Fields().u8(8).u8(1).u8(3).i16(0).i32(500).u8(0).u8(1).data());
  EXPECT_EQ(at(letters, 22).text8(), "礼物");

  session.given("letter 未读");
  session.setClock(wednesdayMorning + oneDay);
  // Of three letters the gift stays until it is claimed and the last was not yet listed the day
  // before, so only the news already seen is gone.
  EXPECT_EQ(session.ask(255, Fields().u8(41)).i16(), 2);
  const auto claim = Fields().u8(42).i64(at(letters, 3).i64());
  session.ask(255, claim);
  EXPECT_EQ(statusOf(session.send(255, claim)), 0);
  EXPECT_EQ(session.silver(), 500);
}

TEST(StandinPlay, FlipsPayWhatWasAnnouncedAndGrowWithDaysInARow) {
  Session session;
  session.enterAsNewcomer().given("flips 3 15");
  EXPECT_EQ(session.send(103, Fields().u8(2).u8(4)), Reply::ok().reward(silver(90'000)).u8(1).data());
  for (const int card : {4, 9}) EXPECT_EQ(statusOf(session.send(103, Fields().u8(2).u8(card))), 0);
  // Status and reward take eight bytes, so byte 8 is the number of flips left: 1 after the first
  // card, 0 after this one.
  EXPECT_EQ(at(session.send(103, Fields().u8(2).u8(0)), 8).u8(), 0);
  EXPECT_EQ(statusOf(session.send(103, Fields().u8(2).u8(1))), 0);
  EXPECT_EQ(session.silver(), 200'000);
  EXPECT_EQ(session.ask(103, Fields().u8(1)).u8(), 1);

  // Asking is enough to count a day. Day 3 is left out, so day 4 falls back to 0 and day 5 climbs
  // to 1.
  for (const auto& [day, streak] : std::map<int, int>{{1, 2}, {2, 2}, {4, 0}, {5, 1}}) {
    session.setClock(wednesdayMorning + day * oneDay);
    EXPECT_EQ(at(session.send(103, Fields().u8(1)), 11).u8(), streak) << day;
  }
}

TEST(StandinPlay, TasksAndSignInRollOver) {
  Session session;
  session.enterAsVeteran().given("task 6 4");
  const auto taskDot = [&] { return at(session.send(103, Fields().u8(70)), 2).u8(); };
  EXPECT_EQ(taskDot(), 0);
  session.given("task 6");
  EXPECT_EQ(taskDot(), 1);
  session.given("task-points 20 300 1000");

  struct Day {
    int offset, week, month, signInCell, cellToMakeUp;
  };
  // The clock starts on 11 June, so these days are Thursday 12 June, Monday 16 June and 1 July:
  // the week's points end on the Monday, the month's in July, and the sign-in cell is the day of
  // the month less one.
  for (const auto& day : {Day{1, 300, 1000, 11, 11}, Day{5, 0, 1000, 15, 15}, Day{20, 0, 0, 0, 0}}) {
    session.setClock(wednesdayMorning + day.offset * oneDay);
    auto points = at(session.send(255, Fields().u8(43)), 43);
    EXPECT_THAT((std::array{points.u8(), points.i16(), points.i16()}), ElementsAre(0, day.week, day.month));
    EXPECT_EQ(taskDot(), 0);
    EXPECT_EQ(at(session.send(121), 2).u8(), day.signInCell);
    EXPECT_EQ(at(session.send(121), 5).u8(), day.cellToMakeUp);
  }
}

// The yang seven stars' advertisement: once a day for each slot, within the slot's bounds.
TEST(StandinPlay, AnAdvertisementStrengthensAYangSlotOnceADay) {
  Session session;
  session.enterAsVeteran();
  // The offsets add up to 59, 66 and 74, so the points are the last byte of a reply of 75.
  constexpr int percents = 1 + 7 * 2 + 4 * 4 + 7 * 4, used = percents + 7, adPoints = used + 7 + 1;
  const auto claim = [&](int slot) {
    return session.send(255, Fields().u8(87).u8(11).i32(12345).i16(slot).i16(0).i16(0));
  };

  const auto first = claim(0);
  ASSERT_EQ(statusOf(first), 1);
  EXPECT_EQ(at(first, used).u8(), 1);
  EXPECT_EQ(at(first, used + 1).u8(), 0);
  EXPECT_THAT(at(first, percents).u8(), testing::AllOf(testing::Ge(9), testing::Le(13)));
  EXPECT_EQ(at(first, adPoints).u8(), 1);
  EXPECT_EQ(first.size(), std::size_t(adPoints + 1));

  EXPECT_EQ(statusOf(claim(0)), 0);
  EXPECT_EQ(statusOf(claim(5)), 0);  // No disciple stands there.
  session.setClock(wednesdayMorning + oneDay);
  EXPECT_EQ(statusOf(claim(0)), 1);
}

// Every manual that the star pavilion offers is one that the client's table can name and price.
TEST(StandinPlay, TheStarPavilionOffersOnlyManualsOfTheTable) {
  Session session;
  session.enterAsVeteran().given("item 14 40");
  for (int change = 0; change < 40; ++change) {
    auto reply = session.ask(86, Fields().u8(1));
    reply.i32();
    for (int slot = 0; slot < 4; ++slot) {
      const int kind = reply.u8();
      const int id = reply.i16();
      reply.i16();
      const int price = reply.i16();
      reply.u8();
      // Skipping is allowed only after the whole row is read, or the next slot would start in the
      // middle of this one.
      if (kind != 1) continue;
      const auto manual = 秘诀Config::Get秘诀data(西施水阁C::首个秘诀ID + id);
      EXPECT_EQ(manual.id, 西施水阁C::首个秘诀ID + id) << change << " " << slot;
      EXPECT_EQ(price, manual.兑换残本水阁令数量) << manual.名字;
    }
  }
}

}  // namespace
}  // namespace standin
