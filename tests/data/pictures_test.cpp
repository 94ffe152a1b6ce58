/*
 * Checks that table rows lead to pictures of their own. A look-up with no match quietly returns a
 * stock picture, so a missing one would not show up as an error; comparing the path with the id or
 * name is what reveals it.
 */
#include "data/pictures.h"

#include <gmock/gmock.h>

#include "data/art_table.h"
#include "data/disciple_table.h"
#include "data/equipment_table.h"
#include "data/item_table.h"

using namespace GameConfig;

TEST(TablePictures, EveryRowHasItsOwnAndNotTheFallback) {
  // Disciple pictures are filed by name and not by id, and only the end of the path is compared.
  for (const auto& [id, 弟子] : 弟子config) EXPECT_THAT(get弟子图(id).path, testing::EndsWith("/" + 弟子.名字));
  for (const auto& [id, 装备] : 装备config) EXPECT_EQ(get装备图(std::stoi(id)).path, "pic/装备图/" + id);
  for (const auto& 道具 : 道具配置) EXPECT_EQ(get道具图(道具.总序号).path, fmt::format("pic/道具图/{}", 道具.总序号));
  for (const auto& 武功 : 武功Config::武功元数据字典) {
    EXPECT_EQ(get武功图(武功.ID).path, fmt::format("pic/武功图/{}", 武功.ID));
  }
  for (const auto& 天赋 : 武功Config::天赋武功元数据字典) {
    EXPECT_EQ(get天赋武功图(天赋.ID).path, fmt::format("pic/天赋图/{}", 天赋.ID));
  }
  for (const std::string 心得 : {"攻击心得", "防御心得", "内力心得", "内血心得", "攻血心得", "防血心得"}) {
    EXPECT_EQ(get心得图(心得).path, "pic/道具图/" + 心得);
  }
  for (const std::string 货币 : {"玄玉", "jinyezi", "yuanbao", "道具图/天梯币", "道具图/参悟经验", "道具图/999"}) {
    EXPECT_EQ(get通用图(货币).path, "pic/" + 货币);
  }
}

TEST(TablePictures, AnUnknownIdGetsTheFallback) {
  EXPECT_EQ(get装备图(1001).path, "pic/装备图/1000");
  EXPECT_EQ(get武功图(38).path, "pic/武功图/1");
  EXPECT_EQ(get天赋武功图(95).path, "pic/天赋图/1");
  EXPECT_EQ(get神树果实(506).path, "pic/果实图/101");
  EXPECT_EQ(get道具图(275).path, "pic/道具图/3");
  // This fallback is also the proper picture of 内力心得, so the test above cannot tell the two apart
  // for that name.
  EXPECT_EQ(get心得图("无").path, "pic/道具图/内力心得");
  EXPECT_EQ(get通用图("无").path, "pic/道具图/0");
}
