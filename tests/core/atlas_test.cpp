/*
 * Checks that the picture groups and the meridian lookup lead to pictures the engine can find, and
 * what they do with an index out of range.
 */
#include "core/ui/atlas.h"

#include <gtest/gtest.h>

using namespace 图集C;

TEST(Atlas, EveryIndexHasAPictureAndAnyOtherThrows) {
  for (const 图组& 组 :
       {甲乙,       品质框图,       抽卡品质框图, 攻防血内白字, 血战攻防血内图, 选中,         按钮开关,      参拜按钮图,
        甲选中,     乙选中,         丙选中,       装备全部,     武器,           服装,         饰品,          tab页选中,
        胜利失败图, 胜利失败背景图, 胜利文字图,   失败文字图,   名山宝箱图,     宝箱1图,      宝箱2图,       宝箱3图,
        宝箱4图,    宝箱5图,        已签到,       真气底图,     真气加成图,     地图格品质图, 累计赞助档位图}) {
    for (int i = 0; i < 组.size(); ++i) EXPECT_TRUE(engine::findPicture(组.at(i).path)) << 组.at(i).path;
    // -1 and size() are the nearest indices outside the group on either side.
    EXPECT_THROW(组.at(-1), std::out_of_range);
    EXPECT_THROW(组.at(组.size()), std::out_of_range);
  }
}

TEST(Atlas, EveryQualitySealHasARoundTwin) {
  for (const 图组& 组 : {品质框图, 抽卡品质框图, 地图格品质图}) {
    for (int i = 0; i < 组.size(); ++i) EXPECT_TRUE(engine::findPicture(组.at(i).path + "/round")) << 组.at(i).path;
  }
}

TEST(Atlas, OnlyTheEightMeridianSkillsHavePictures) {
  for (int 序号 = 1; 序号 <= 8; ++序号) {
    for (const int 点亮 : {0, 1}) EXPECT_TRUE(engine::findPicture(获取经脉技能图(序号, 点亮).path));
  }
  EXPECT_EQ(获取经脉技能图(8, 1).path, "图集/经脉技能8/1");
  // A skill number just outside 1 to 8 gives an empty picture that a caller can test, while a lit
  // state of 2 throws.
  EXPECT_FALSE(获取经脉技能图(0, 0));
  EXPECT_FALSE(获取经脉技能图(9, 0));
  EXPECT_THROW(获取经脉技能图(1, 2), std::out_of_range);
}
