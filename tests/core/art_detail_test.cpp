/*
 * Opens the art detail screen in each of its modes and compares the texts and buttons it shows.
 * The screen takes its input from static fields, so a test sets the mode, ids and line-up first
 * and opens the screen afterwards.
 */
#include "details/art_detail.h"

#include "data/art_table.h"
#include "equipment/arts/art_store.h"
#include "support/game_test.h"

namespace {

class ArtDetail : public GameTest {
 protected:
  ArtDetail() {
    武功Config::添加武功数值配置项("5", {0, 100, 10, 1, 20, 2, 4, 30, 3, 2, 1.5f, 0.5f});
    // The fields left out are zero, so art 6 has a base value of 7 that does not grow, and its
    // other values are empty.
    武功Config::添加武功数值配置项("6", {.基础一级属性初始值 = 7});

    auto owned = std::make_shared<武功运行Data>();
    owned->唯一ID = 77;
    owned->Id = 5;
    owned->武功等级 = 10;
    owned->now精研等级 = 3;
    owned->秘诀唯一ID.at(0) = 404;  // A manual that the store lacks.
    武功数据C::拥有武功List.push_back(owned);
    查看武功详情C::查看武功唯一ID = 77;
  }

  static 查看武功详情C& open(int mode) {
    UIManager::instance->关闭所有UI();
    查看武功详情C::查看类型 = mode;
    UIManager::instance->OpenUI_不关闭其他UI("通用武功详情");
    return *查看武功详情C::instance;
  }
};

}  // namespace

TEST_F(ArtDetail, ValuesAndButtonsFollowTheMode) {
  // Art id, level and refinement level, stored at the slot that 玩家武功槽位 selects.
  查看武功详情C::玩家阵容详情.at(2) = {5, 2, 4};
  查看武功详情C::玩家武功槽位 = 2;
  // For the owned art the base is 100 + 10 * (10 - 1) = 190, the secondary value 30 + 3 * 3 = 39
  // and the percentage 1.5 + 0.5 * 3 = 3. Level counts from 1 and refinement from 0, which is why
  // the catalogue shows the plain starting values.
  const struct {
    int mode;
    const char *level, *base, *secondary, *percent;
    bool improves, unequips;
  } cases[] = {
      {查看武功详情C::已上阵, "10/100", "190(每级+10)", "39(每级+3)", "3%(每级+0.5)", true, true},
      {查看武功详情C::已拥有, "10/100", "190(每级+10)", "39(每级+3)", "3%(每级+0.5)", true, false},
      {查看武功详情C::图鉴, "1/100", "100(每级+10)", "30(每级+3)", "1.5%(每级+0.5)", false, false},
      {查看武功详情C::他人阵容, "2/100", "110(每级+10)", "42(每级+3)", "3.5%(每级+0.5)", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const auto& screen = open(c.mode);
    EXPECT_EQ(screen.text("T武功等级").get(), c.level);
    EXPECT_EQ(screen.text("T基础属性值").get(), c.base);
    EXPECT_EQ(screen.text("T二级面板属性").get(), "破招:");
    EXPECT_EQ(screen.text("T二级面板属性值").get(), c.secondary);
    EXPECT_EQ(screen.text("T百分比属性值").get(), c.percent);
    EXPECT_EQ(screen.button("参悟按钮").shown(), c.improves);
    EXPECT_EQ(screen.button("卸下按钮").shown(), c.unequips);
  }
}

TEST_F(ArtDetail, NothingOfTheLastArtIsLeft) {
  open(查看武功详情C::已拥有);
  查看武功详情C::查看武功ID = 6;
  const auto& screen = open(查看武功详情C::图鉴);
  for (const auto* name : {"T一级面板属性值", "T二级面板属性值", "T百分比属性值"})
    EXPECT_FALSE(screen.text(name).shown());

  查看武功详情C::查看武功ID = 7;  // The server does not answer for its values.
  open(查看武功详情C::图鉴);
  EXPECT_EQ(takeFaults(), 1);
  // The reference from the earlier opening is read again, which relies on both openings using the
  // same screen object.
  EXPECT_EQ(screen.text("T基础属性值").get(), "");
}

TEST_F(ArtDetail, ATemplateCanOpenItFromAnyButton) {
  show(R"(Button {
    name: "看看"; x: 400; y: 900; components: "查看物品详情"; call: "查看详情"
    property int detailKind: 1
    property int detailId: 6
  })");
  finger.tap("看看");
  EXPECT_EQ(查看武功详情C::instance->text("T基础属性值").get(), "7(每级+0)");
}
