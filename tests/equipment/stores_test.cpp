/*
 * Exercises the stores of owned equipment, arts and manuals: how paged replies become records, how
 * lists are sorted and filtered for numbered sources, and when a store asks the server again.
 * Counting a source can trigger the read, so tests queue replies before listing. A failed read
 * must leave the old list in place. The last test runs the stores against a simulated server
 * session instead of scripted replies.
 */
#include "core/ui/source_registry.h"
#include "equipment/arts/art_store.h"
#include "equipment/gear/equipment_store.h"
#include "equipment/manuals/manual_store.h"
#include "support/game_test.h"
#include "tests/standin/session.h"

namespace {

using namespace 新装备数据C;
using testing::ElementsAre;

class OwnedStores : public GameTest {
 protected:
  // The frames sent so far, without the account number.
  std::vector<std::string> sent() {
    auto frames = server.frames();
    // The account number follows the two hex digits of the command; a single space takes its
    // place.
    for (auto& frame : frames) frame.replace(2, kAccount.size(), " ");
    return frames;
  }
};

std::shared_ptr<装备newData> own(int kind, std::int64_t id, int level = 1, int slot = owned::未穿戴) {
  const auto piece = std::make_shared<装备newData>();
  piece->Id = kind;
  piece->唯一ID = id;
  piece->等级 = level;
  piece->装备的阵容位置 = slot;
  拥有装备List.push_back(piece);
  return piece;
}

// The unique ids in a numbered list, as a paged list would fetch them.
std::vector<int> listed(int source) {
  std::vector<int> ids;
  // The count is taken once and before any row, because asking for it is what refreshes a stale
  // list.
  for (int i = 0, count = GameMainData::获取对应数据源数量(source); i < count; ++i)
    ids.push_back(GameMainData::获取单行数据(source, i)->property("唯一ID").integer());
  return ids;
}

// Kind 1000, unique id 7, slot 2c for unworn, level 25, refining 2 with 300 points, advance 1, the
// three recast values, then three pairs of entry and quality.
const std::string kUnwornSword = "e803 0700000000000000 2c 1900 0200 2c010000 0100 0500 0300 0400 0102 0304 0506";
const std::string kWornFlute = "b80b 0900000000000000 03 0100 0000 00000000 0000 0000 0000 0000 0000 0000 0000";

TEST_F(OwnedStores, EquipmentIsReadPageByPageAndWornPiecesComeFirst) {
  // The number after the records is where the next page starts: 5 is sent back in the second
  // request, and 0 ends the chain.
  server.reply("01 0100" + kUnwornSword + "05000000");
  server.reply("01 0100" + kWornFlute + "00000000");
  ASSERT_TRUE(向服务器读取装备列表());
  EXPECT_THAT(sent(), ElementsAre("94 0000000000", "94 0500000000"));
  EXPECT_THAT(listed(1001), ElementsAre(9, 7));

  const auto& sword = *根据唯一ID获取装备(7);
  EXPECT_THAT((std::array{sword.Id, sword.等级, sword.精炼等级, sword.now精炼值, sword.进阶等级}),
              ElementsAre(1000, 25, 2, 300, 1));
  EXPECT_THAT((std::array{sword.炼形值, sword.锻意值, sword.淬精值}), ElementsAre(5, 3, 4));
  EXPECT_THAT((std::array{sword.炼形词条, sword.炼形词条品质, sword.锻意词条, sword.锻意词条品质, sword.淬精词条,
                          sword.淬精词条品质}),
              ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(OwnedStores, BlankPiecesOnlyNoteTheirKindsAndAFailureIsSilent) {
  // This read fails without a toast, unlike the paged list.
  server.reply("00");
  向服务器读取白板装备列表();
  EXPECT_EQ(takeToast(), "");
  EXPECT_THAT(已获得装备列表, testing::IsEmpty());

  // Two pairs of kind and count. Only the kinds are noted, as text, and no piece is added to the
  // owned list.
  server.reply("01 02000000 e803 05000000 b80b 01000000");
  向服务器读取白板装备列表();
  EXPECT_THAT(sent(), ElementsAre("93 0000", "93 0000"));
  EXPECT_THAT(已获得装备列表, ElementsAre("1000", "3000"));
  EXPECT_THAT(拥有装备List, testing::IsEmpty());

  server.reply("01 0100" + kWornFlute + "00000000");
  EXPECT_THAT(listed(1001), ElementsAre(9));
}

TEST_F(OwnedStores, ABrokenOrEndlessChainKeepsTheListAndTheNeedToReadAgain) {
  own(1000, 1);
  add装备(3000);
  // The first second page fails outright. The other is empty and points to 5 again, which would
  // loop forever if it were followed.
  for (const auto* secondPage : {"00", "01 0000 05000000"}) {
    laterOccasion();
    server.reply("01 0100" + kUnwornSword + "05000000");
    server.reply(secondPage);
    EXPECT_THAT(listed(1001), ElementsAre(1));
    EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  }
  // Within one occasion a failed read is not tried again.
  EXPECT_THAT(listed(1001), ElementsAre(1));
  // Two rounds of two pages make four frames; the extra listing added none.
  EXPECT_EQ(sent().size(), 4);
  laterOccasion();
  server.reply("01 0100" + kWornFlute + "00000000");
  // A complete read replaces the old list, so the piece with id 1 is gone, and the listing after
  // it needs no request.
  EXPECT_THAT(listed(1001), ElementsAre(9));
  EXPECT_THAT(listed(1001), ElementsAre(9));
  EXPECT_EQ(sent().size(), 5);
}

TEST_F(OwnedStores, ConsumablesAreSpareUnwornCopiesOfThePieceBeingAdvanced) {
  const auto sword = own(1000, 1), cloak = own(1200, 2);
  // Spare copies are 3 and 4 for the sword and 5 for the cloak. Piece 6 has level 2, 7 is worn in
  // slot 0 and 8 is already advanced, so none of these may be consumed.
  own(1000, 3), own(1000, 4), own(1200, 5);
  own(1000, 6, 2), own(1000, 7, 1, 0), own(1000, 8)->进阶等级 = 1;

  待进阶装备 = sword;
  EXPECT_THAT(listed(1006), ElementsAre(3, 4));
  待进阶装备 = cloak;
  EXPECT_THAT(listed(1006), ElementsAre(5));
  待进阶装备 = sword;
  // A piece already picked for consumption is no longer offered.
  消耗的装备List = {3};
  EXPECT_THAT(listed(1006), ElementsAre(4));

  EXPECT_THAT(listed(1004), ElementsAre(2, 5));
  EXPECT_THAT(listed(1007), ElementsAre(1, 2, 3, 4, 5, 6, 8));
}

TEST_F(OwnedStores, RemovingOneUncultivatedPieceLosesNoOther) {
  // Uncultivated pieces share the id -1, so removal has to go by the object. Given only -1, the
  // store cannot tell which piece went and marks the list to be read again.
  const auto first = own(1000, -1), second = own(1200, -1);
  删除装备(second);
  EXPECT_THAT(拥有装备List, ElementsAre(first));
  EXPECT_FALSE(需要重新读取装备list);
  删除培养过的装备(-1);
  EXPECT_TRUE(需要重新读取装备list);
}

TEST_F(OwnedStores, FragmentsMakeAPieceOnlyWhenEnoughAreHeld) {
  // 0x59 is 89 fragments of kind 1000, one below the 90 needed, and 0a is 10 of kind 3000, exactly
  // enough.
  server.reply("01 02000000 e803 59000000 b80b 0a000000");
  ASSERT_TRUE(向服务器读取装备碎片列表());
  合成装备(0);
  EXPECT_EQ(takeToast(), "碎片不足！");

  server.reply("00");
  合成装备(1);
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  EXPECT_EQ(get装备碎片数量(3000), 10);

  // The reply gives the fragments left; 0 removes the kind from the list, which leaves one.
  server.reply("01 00000000");
  合成装备(1);
  EXPECT_EQ(takeToast(), "合成成功!");
  EXPECT_EQ(获得拥有的装备碎片种数(), 1);
  EXPECT_THAT(已获得装备列表, ElementsAre("3000"));
  EXPECT_TRUE(需要重新读取装备list);
  // The refusal for too few fragments sent nothing, hence two compose frames for three attempts.
  EXPECT_THAT(sent(), ElementsAre("ba 00", "bb b80b00", "bb b80b00"));
}

TEST_F(OwnedStores, AValueRowIsAskedForUntilItArrivesAndThenNoMore) {
  武功运行Data art;
  art.Id = 12;
  art.武功等级 = 3;
  art.now精研等级 = 1;
  server.reply("00");
  // Without the row no value can be computed, so the property throws instead of showing a wrong
  // number, and the next access asks again.
  EXPECT_ANY_THROW(art.property("T攻击加成"));
  EXPECT_EQ(takeToast(), "网络波动,读取仙法列表未成功,请稍后重试");

  // The last two fields are the floats 0.25 and 0.5. At refinement 1 they add up to 0.75, so
  // attack is 120 * 1.75 = 210, while 20 + 5 = 25 goes to defence.
  server.reply("01 0c00 00 64000000 0a000000 01 14000000 05000000 05 1e000000 02000000 00 0000803e 0000003f");
  EXPECT_EQ(art.property("T攻击加成").text(), "210");
  EXPECT_EQ(art.property("T防御加成").text(), "25");
  EXPECT_EQ(art.property("T格挡加成").text(), "32");

  const auto sword = own(1000, 1, 25);
  server.reply("01 e803 64000000 0a000000");
  // 100 + 24 * 10 = 340 at level 25.
  EXPECT_EQ(sword->主数值(), 340);
  EXPECT_THAT(sent(), ElementsAre("ff 520c0000", "ff 520c0000", "ff 51e80300"));
}

TEST_F(OwnedStores, ArtsSortByWearerQualityAndLevel) {
  // Purple 3 is worn in slot 0 and comes before the gold ones; of those, level 5 precedes level 1.
  // The closing ffffffff ends this chain, where equipment uses 0.
  server.reply(
      "01 0300"
      "0100 0100000000000000 2c 00 0100 0000 0000 00000000"
      "0200 0200000000000000 2c 00 0500 0000 0000 00000000"
      "1500 0300000000000000 00 02 0400 0600 0700 08000000 ffffffff");
  武功数据C::add武功(21);
  EXPECT_THAT(listed(2000), ElementsAre(3, 2, 1));
  EXPECT_THAT(listed(2002), ElementsAre(3));

  // After the art id come its three slots, read as signed numbers, so all bits set means -1, an
  // empty slot.
  server.reply("01 0300000000000000 ffffffffffffffff 2a00000000000000 ffffffffffffffff");
  武功数据C::向服务器读取指定武功秘诀(3);
  const auto& art = *武功数据C::根据序号获得一个武功data(0);
  EXPECT_THAT((std::array{art.装备的槽位, art.武功等级, art.now精研等级, art.进阶等级, art.now_参悟经验}),
              ElementsAre(2, 4, 6, 7, 8));
  EXPECT_THAT(art.秘诀唯一ID, ElementsAre(-1, 42, -1));
  EXPECT_THAT(sent(), ElementsAre("bc 0000000000", "ff 67030000000000000000"));
}

TEST_F(OwnedStores, ManualsSortByWearerThenOwnedArtThenBlueFirst) {
  // An owned art of kind 7 ranks its spare manuals, 3 and 2, above manual 1 for kind 8, which is
  // not owned.
  武功数据C::拥有武功List.push_back(std::make_shared<武功运行Data>());
  武功数据C::拥有武功List.back()->Id = 7;
  server.reply(
      "01 0300"
      "0100000000000000 0800 02 00 01 ffffffffffffffff"
      "0200000000000000 0700 00 0c 01 ffffffffffffffff"
      "0300000000000000 0700 02 00 01 ffffffffffffffff 05000000");
  server.reply(
      "01 0200"
      "0400000000000000 0900 01 00 01 2800000000000000"
      "0500000000000000 0900 00 00 01 8403000000000000 00000000");
  ASSERT_TRUE(秘诀数据C::向服务器读取秘诀列表());
  EXPECT_THAT(sent(), ElementsAre("ff 660000000000", "ff 660500000000"));

  std::vector<std::int64_t> order;
  for (const auto& manual : 秘诀数据C::拥有秘诀List) order.push_back(manual->唯一ID);
  // Worn manuals lead, 5 on art 900 before 4 on art 40. Of the two for kind 7, blue 3 precedes
  // gold 2.
  EXPECT_THAT(order, ElementsAre(5, 4, 3, 2, 1));
  // Source 2007 stays tied to this kind: its row 1 is manual 2.
  秘诀数据C::初始指定武功秘诀List(7);
  EXPECT_EQ(GameMainData::获取单行数据(2007, 1)->property("T秘诀加成").text(), "附加10%攻击力的无视防御伤害");
}

TEST_F(OwnedStores, EverythingThatTheStandInsVeteranOwnsCanBeShown) {
  standin::Session veteran;
  veteran.enterAsVeteran();
  // One handler answers one request, so a stock of them is queued to cover the paged reads below.
  for (int request = 0; request < 300; ++request) {
    server.serve([&](int socket) {
      const auto frame = engine::fromHex(server.frames().back());
      // Byte 0 is the command and the next eight are the account number; the closing byte is
      // dropped as well, so the session receives only the arguments.
      const auto reply =
          veteran.send(frame.front(), standin::Fields().u8s(std::vector(frame.begin() + 9, frame.end() - 1)));
      sendAll(socket, engine::gzip(engine::toBytes(reply)));
    });
  }
  ASSERT_TRUE(向服务器读取装备列表() && 向服务器读取装备碎片列表() && 向服务器读取已抽出装备列表());
  ASSERT_TRUE(武功数据C::向服务器读取武功列表() && 武功数据C::向服务器读取已抽出武功列表());
  ASSERT_TRUE(秘诀数据C::向服务器读取秘诀列表());

  for (const int source : {1001, 1002, 1003, 1004, 1005, 1007, 2000, 2001, 2002, 2012, 2003, 2004, 2005, 2006})
    EXPECT_GT(GameMainData::获取对应数据源数量(source), 0) << source;
  for (const auto& piece : 拥有装备List) {
    EXPECT_GT(piece->主数值(), 0) << piece->Id;
    EXPECT_THAT(已获得装备列表, testing::Contains(std::to_string(piece->Id)));
  }
  for (const auto& art : 武功数据C::拥有武功List) {
    EXPECT_GT(art->一级基础加成(), 0) << art->Id;
    EXPECT_THAT(武功数据C::已获得武功列表, testing::Contains(std::to_string(art->Id)));
  }
  for (const auto& manual : 秘诀数据C::拥有秘诀List) EXPECT_NE(manual->T秘诀加成(), "");

  // Worn manuals sort first, so row 0 has a wearer, and that art's first slot must name the same
  // manual once its slots are read.
  const auto& worn = *秘诀数据C::根据序号获得秘诀data(0);
  武功数据C::向服务器读取指定武功秘诀(worn.秘诀装备的武功ID);
  EXPECT_EQ(武功数据C::根据唯一ID获得一个武功data(worn.秘诀装备的武功ID)->秘诀唯一ID.at(0), worn.唯一ID);
}

}  // namespace
