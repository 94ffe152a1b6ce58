/*
 * Writes a lineup reply byte by byte, reads it back through 门派阵容详情信息返回处理, and checks where each
 * value lands and that a reply of a single zero empties the lineup.
 */
#include "battle/viewer/viewed_lineup.h"

#include "core/net/frame.h"
#include "support/game_test.h"

namespace {

// Each byte of the one filled slot holds its own offset, so a field's low byte tells where it was read.
TEST(ViewedLineup, ReadsASlotBehindEmptyOnes) {
  using namespace 通用阵容详情Data;
  // The four zero bytes up to 5 are the two empty slots, which puts the filled one at index 2.
  auto bytes = Frame::withoutAccount(1).padTo(5);
  for (int offset = 0; offset < 155; ++offset) bytes.u8(offset);
  bytes.padTo(166).i16(44).padTo(166 + 30).i32(360).i16(3001).padTo(166 + 48);
  门派阵容详情信息返回处理(Reply(bytes.bytes()));

  const auto& slot = 阵容详情List.at(2);
  const std::pair<int, int> offsets[] = {{slot.突破等级, 8},
                                         {slot.经脉重数, 12},
                                         {slot.面板血, 21},
                                         {slot.面板破招, 45},
                                         {slot.面板格挡, 49},
                                         {slot.缘分激活情况.at(6), 59},
                                         {slot.装备.at(1).数值, 80},
                                         {slot.武功.at(2).等级, 110},
                                         {slot.真气等级组.at(0), 130},
                                         {slot.真气进阶等级组.at(7), 153},
                                         {slot.弟子觉醒重数, 154}};
  // A wider field also takes in the bytes after it: two bytes at 8 read 0x0908, so the low byte
  // alone is compared.
  for (const auto& [value, offset] : offsets) EXPECT_EQ(value & 0xff, offset);
  EXPECT_EQ(std::tie(阳七星ID数组.front(), 气势, 阴七星ID数组.front()), std::tuple(44, 360, 3001));

  门派阵容详情信息返回处理(Reply({0}));
  EXPECT_TRUE(阵容详情List.empty());
}

}  // namespace
