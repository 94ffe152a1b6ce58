// The reads after login, checked at the offsets at which the client reads them.
#include <bit>

#include <gmock/gmock.h>

#include "data/game_config.h"
#include "tests/standin/session.h"

namespace standin {
namespace {

using testing::ElementsAre;

// Floats travel as their four raw bytes, so the integer read there is reinterpreted bit by bit,
// not converted.
float floatAt(const Bytes& reply, std::size_t offset) { return std::bit_cast<float>(at(reply, offset).i32()); }

// Follows the cursors to the end, and expects more than one page.
std::vector<Bytes> pagedRows(Session& session, int command, const Fields& head, std::size_t rowSize) {
  std::vector<Bytes> rows;
  int pages = 0;
  // Cursor 0 both asks for the first page and marks the last, so the page count has to let the
  // first round through.
  for (int cursor = 0; pages == 0 || cursor != 0; ++pages) {
    const auto reply = session.send(command, Fields(head).i32(cursor));
    const std::size_t count = at(reply, 1).i16();
    // One status byte, a 16-bit count, the rows and a 32-bit next cursor: two rows of 111 bytes
    // make 3 + 222 + 4 = 229.
    EXPECT_EQ(reply.size(), 3 + count * rowSize + 4) << command;
    for (std::size_t i = 0; i < count; ++i) rows.push_back(reply.substr(3 + i * rowSize, rowSize));
    cursor = at(reply, 3 + count * rowSize).i32();
  }
  EXPECT_GT(pages, 1) << command;
  // The set drops equal rows, so a cursor that served a row twice would make it smaller than the
  // list.
  EXPECT_EQ(std::set(rows.begin(), rows.end()).size(), rows.size()) << command;
  return rows;
}

TEST(StandinReads, ResourcesLieAtTheirOffsets) {
  Session session;
  for (const auto* line :
       {"level 7", "exp 8", "vip 9", "ingots 10", "leaves 11", "silver 5000000000", "stamina 12", "vigour 13",
        "energy 14", "skill-power 15", "comprehension 16", "tutorial 17", "ad-points 18", "name 青云",
        "today 19 one-press smelts", "today 20 one-press qi breakdowns"}) {
    session.given(line);
  }
  session.enterAsVeteran().ask(229, Fields().i32(9).bytes("qorvat417"));
  const auto reply = session.send(227);
  // The name lies before the last fields: its six UTF-8 bytes lengthen the 91 bytes of a reply
  // with an empty name and shift all that follows it, so offsets 90, 91, 95 and 96 hold only for a
  // name of six bytes.
  ASSERT_EQ(reply.size(), 91u + 6);
  const std::map<int, int> wide = {{3, 8},   {9, 10},  {13, 111}, {26, 12}, {30, 13},
                                   {34, 14}, {62, 15}, {66, 16},  {91, 18}};
  for (const auto& [offset, value] : wide) EXPECT_EQ(at(reply, offset).i32(), value) << offset;
  const std::map<int, int> narrow = {{1, 7}, {7, 9}, {70, 17}, {90, 19}, {95, 20}, {96, 1}};
  for (const auto& [offset, value] : narrow) EXPECT_EQ(at(reply, offset).u8(), value) << offset;
  EXPECT_EQ(at(reply, 17).i64(), 5'000'000'000);
  // The clock's start counted in seconds from year 1: 62135596800 up to 1970 plus
  // wednesdayMorning's 1749636000.
  for (const int offset : {38, 46, 54, 75}) EXPECT_EQ(at(reply, offset).i64(), 63'885'232'800) << offset;
  EXPECT_EQ(at(reply, 83).text8(), "青云");
}

TEST(StandinReads, RepliesHaveTheLengthsThatTheClientReads) {
  struct Case {
    int command;
    Fields arguments;
    std::size_t size;
  };
  const auto sub = [](int number) { return Fields().u8(number); };
  const Case cases[] = {
      {140, {}, 463},
      {238, {}, 1 + 6 * 42},
      {197, {}, 73},
      {121, {}, 13 + 10},
      {150, {}, 3 + 12 * 6},
      {178, {}, 3 + 14 * 6},
      {186, {}, 5 + 10 * 6},
      {194, sub(0), 3 + 12 * 18},
      {146, sub(10), 9},
      {149, Fields().i16(1015), 3 + 27 * 4},
      {240, sub(2), 13},
      {102, sub(2), 18},
      {103, sub(1), 12 + 3},
      {103, sub(55), 42},
      {103, sub(56), 42},
      {103, sub(57), 26},
      {103, sub(70), 6},
      {255, sub(27).u8(0), 65},
      {255, sub(30), 3 + 31 * 2},
      {255, sub(32), 18},
      {255, sub(43), 3 + 10 * 4 + 20},
      {255, sub(63).u8(3).i16(1015).i16(0).i16(2015), 2 + 2 * 20},
      {255, sub(80).i16(1000), 44},
      {255, sub(81).i16(1000), 11},
      {255, sub(82).i16(37), 39},
      {255, sub(89), 14 + 8 * 7},
      {255, sub(123), 3 + 12 * 3},
      {255, sub(124).i16(1015), 63},
      {255, sub(129), 8},
      {255, sub(174), 15},
  };
  Session session;
  session.enterAsVeteran();
  // The cases share one session and run in order, so one that changed the veteran's state could
  // alter the lengths after it.
  for (const auto& [command, arguments, size] : cases) {
    EXPECT_EQ(session.ask(command, arguments).size(), size) << command << testing::PrintToString(arguments.data());
  }
}

TEST(StandinReads, EveryListOfTheVeteranPages) {
  Session session;
  session.enterAsVeteran();
  std::size_t listed = 0;
  // Each grade has to fill more than one page, since pagedRows fails on a single page.
  for (const int grade : {0, 1, 2}) listed += pagedRows(session, 138, Fields().u8(grade), 111).size();
  EXPECT_EQ(listed, session.ask(255, Fields().u8(30)).i16());

  const auto qi = pagedRows(session, 255, Fields().u8(25), 11).size();
  EXPECT_EQ(pagedRows(session, 255, Fields().u8(113), 9).size(), qi);
  EXPECT_EQ(pagedRows(session, 255, Fields().u8(189), 9).size(), qi);
  pagedRows(session, 255, Fields().u8(208), 6);
  pagedRows(session, 255, Fields().u8(102), 21);
  EXPECT_EQ(statusOf(session.send(148, Fields().i32(-1))), 0);
  EXPECT_EQ(statusOf(session.send(148, Fields().i32(999))), 0);
}

TEST(StandinReads, TheListsNameTheWearersThatTheLineupDoes) {
  Session session;
  const auto lineup = session.enterAsVeteran().send(140);
  // A head of 15 bytes, then 64 bytes a slot and 8 a place: slot 1, place 2 lies at 15 + 64 + 16 =
  // 95.
  const auto placeIn = [&](int slot, int place) { return at(lineup, 15 + 64 * slot + 8 * place).i64(); };
  int worn = 0;
  for (const auto& row : pagedRows(session, 148, {}, 33)) {
    const int slot = at(row, 10).u8();
    // Slot 44 stands for no wearer; looking it up would read at 15 + 64 * 44 = 2831, far beyond
    // the lineup's 463 bytes.
    if (slot == 44) continue;
    EXPECT_EQ(placeIn(slot, static_cast<int>(GameConfig::get装备元Data(at(row, 0).i16()).类型)), at(row, 2).i64());
    ++worn;
  }
  for (const auto& row : pagedRows(session, 188, {}, 22)) {
    const int slot = at(row, 10).u8();
    if (slot == 44) continue;
    // Places 0 to 2 hold equipment by type, so these rows, numbered from 0, start at place 3.
    EXPECT_EQ(placeIn(slot, 3 + at(row, 11).u8()), at(row, 2).i64());
    ++worn;
  }
  EXPECT_EQ(worn, 6 * (3 + 2));
}

TEST(StandinReads, ADiscipleFollowsItsGrowthRowInEveryRead) {
  Session session;
  session.enterAsNewcomer().given("disciple 3001 11 2");
  session.given("lineup 1 3001");
  const auto growth = session.send(255, Fields().u8(80).i16(3001));
  // Cutting the status and the count makes the offsets below relative to the first row.
  const auto listed = session.send(138, Fields().u8(2).i32(0)).substr(3);
  const auto single = session.send(255, Fields().u8(124).i16(3001));
  const auto panel = session.send(238);
  for (int type = 0; type < 4; ++type) {
    // Level 11 is ten steps above level 1, so the growth is added ten times: the floats at 3 to 15
    // are the starting values, those at 19 to 31 the growth per level.
    const float expected = floatAt(growth, 3 + 4 * type) + 10 * floatAt(growth, 19 + 4 * type);
    EXPECT_EQ(floatAt(listed, 6 + 4 * type), expected);
    EXPECT_EQ(floatAt(single, 7 + 4 * type), expected);
    // Slot 0 is empty and takes two bytes, so slot 1's row starts at 3 and its values at 5; the
    // panel shows them without their fraction.
    EXPECT_EQ(at(panel, 5 + 4 * type).i32(), static_cast<int>(expected));
  }
  EXPECT_EQ(at(listed, 2).i16(), 11);
  EXPECT_EQ(at(listed, 26).i16(), 2);
  EXPECT_EQ(at(single, 27).i16(), 2);
  EXPECT_EQ(panel.size(), 1u + 5 * 2 + 42);
}

TEST(StandinReads, BondsFollowPartnersAndGear) {
  Session session;
  session.enterAsVeteran();
  const auto bonds = [&] { return session.send(146, Fields().u8(0)).substr(2); };
  EXPECT_THAT(bonds(), ElementsAre(1, 1, 1, 1, 1, 0, 0));
  const int health = at(session.send(238), 11).i32();
  session.given("lineup 1 0");
  EXPECT_THAT(bonds(), ElementsAre(0, 1, 1, 1, 1, 0, 0));
  // Byte 11 is the third value of slot 0, whose row starts at 1, so the loss is felt by the
  // partner who stays and not by the slot just emptied.
  EXPECT_LT(at(session.send(238), 11).i32(), health);
}

TEST(StandinReads, EveryKindHasValuesThatRiseWithQuality) {
  Session session;
  session.enterAsVeteran();
  std::map<品质, std::set<float>> growths;
  for (const auto& [kind, row] : GameConfig::弟子config) {
    const auto reply = session.send(255, Fields().u8(80).i16(kind));
    growths[row.品质].insert(floatAt(reply, 19) + floatAt(reply, 23) + floatAt(reply, 27) + floatAt(reply, 31));
  }
  std::map<品质, std::set<float>> weapons;
  for (const auto& [kind, row] : GameConfig::装备config) {
    const int initial = at(session.send(255, Fields().u8(81).i16(std::stoi(kind))), 3).i32();
    if (row.类型 == 装备类型::武器) weapons[row.品质].insert(initial);
  }
  for (const auto& values : {growths, weapons}) {
    // The weakest of one quality must beat the strongest of the next, which the sorted sets give
    // as first and last element.
    EXPECT_GT(*values.at(品质::金色).begin(), *values.at(品质::紫色).rbegin());
    EXPECT_GT(*values.at(品质::紫色).begin(), *values.at(品质::蓝色).rbegin());
  }
  for (int art = 1; art <= 37; ++art) EXPECT_GT(at(session.send(255, Fields().u8(82).i16(art)), 4).i32(), 0);
  for (const int read : {80, 81, 82}) EXPECT_EQ(statusOf(session.send(255, Fields().u8(read).i16(38))), 0);
}

}  // namespace
}  // namespace standin
