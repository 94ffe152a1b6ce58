/*
 * Plays the pages for comprehension, the art list, manual slots and composing by tapping named
 * elements, and compares the text shown with the stores behind them. own has to fill
 * 武功数据C::拥有武功List before open, since a page opened on an id it cannot find stays closed. Row taps
 * and the 武功UI选择当前武功 notification set one chosen art, which the list's buttons then act on.
 * takeToast hands a toast over once, so an empty answer means that nothing more was said.
 */
#include <fmt/core.h>

#include "core/ui/developer/developer_list.h"
#include "core/ui/older/older_lists.h"
#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "equipment/arts/art_picking.h"
#include "equipment/manuals/older_manual_store.h"
#include "firstgen/arts/art_screens.h"
#include "firstgen/arts/manual_screens.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OlderArts : public GameTest {
 protected:
  // An art of that kind (30 is blue, 22 purple, 1 gold), carried by nobody.
  static std::shared_ptr<武功运行Data> own(int kind, std::int64_t 唯一ID, int level = 1, int progress = 0) {
    auto 武功 = std::make_shared<武功运行Data>();
    武功->Id = kind;
    武功->唯一ID = 唯一ID;
    武功->武功等级 = level;
    武功->now_参悟经验 = progress;
    // The pointer returned is the one kept in the list, so a test can change the art afterwards or
    // watch a page change it.
    return 武功数据C::拥有武功List.emplace_back(std::move(武功));
  }
  void open(const std::string& name, std::int64_t id = -1) {
    // Ids are passed to a page as text; a negative id opens the page with no argument.
    if (id < 0) UIManager::instance->OpenUI(name);
    else UIManager::instance->OpenUI(name, std::to_string(id));
    finger.settle();
  }
  std::string seen(const std::string& name) const { return finger.find(name).text; }
  // findAll can come back empty, so this serves for elements that must be absent; seen is for one
  // that is expected there.
  bool shown(const std::string& name) const { return !finger.findAll(name).empty(); }
  static bool isOpen(const std::string& name) { return UIManager::instance->页面显示中(name); }
  void tapToast(const std::string& name, const std::string& expected) {
    finger.tap(name);
    EXPECT_EQ(takeToast(), expected) << name;
  }
};

// Comprehension.

TEST_F(OlderArts, APreviewFillsAtMostTheLevelAndTheCommitTakesWhatItShowed) {
  struct Case {
    int progress, experience;
    std::string level, shownProgress, needed, left, toast;
    int artProgress, artLevel, experienceLeft;
  };
  // Level 1 needs 8. From 0, 5 experience gives 5 of 8 and no level. From 3, the preview takes 5
  // of the 10 to fill the level, shows level 2 at 0 and leaves the other 5 unspent.
  for (const auto& c :
       {Case{0, 5, "1", "5", "8", "0", "", 5, 1, 0}, Case{3, 10, "2", "0", "8", "5", "(升级)", 0, 2, 5}}) {
    SCOPED_TRACE(c.progress);
    武功数据C::拥有武功List.clear();
    const auto 武功 = own(30, 7, 1, c.progress);
    资源管理器::参悟经验 = c.experience;
    open("参悟UI", 7);
    finger.tap("BTN_自动添加");
    EXPECT_EQ(seen("TEXT_武功等级"), c.level);
    EXPECT_EQ(seen("TEXT_当前进度"), c.shownProgress);
    EXPECT_EQ(seen("TEXT_升级需求"), c.needed);
    EXPECT_EQ(seen("TEXT_已有参悟经验"), c.left);
    tapToast("BTN_自动添加", "已添加参悟武功,参悟武功请点击参悟");
    EXPECT_EQ(武功->now_参悟经验, c.progress);  // Nothing changes until the commit.

    finger.tap("BTN_参悟");
    EXPECT_EQ(takeToast(), c.toast.empty() ? "" : 武功->武功名字() + c.toast);
    EXPECT_EQ(武功->now_参悟经验, c.artProgress);
    EXPECT_EQ(武功->武功等级, c.artLevel);
    EXPECT_EQ(资源管理器::参悟经验, c.experienceLeft);
    EXPECT_EQ(seen("TEXT_已有参悟经验"), std::to_string(c.experienceLeft));
    // The commit used up the preview, so a second one has nothing to take.
    tapToast("BTN_参悟", "请添加参悟武功");
    UIManager::instance->已创建页面("参悟UI").hide();
  }
}

// With arts that might be consumed but no experience, the preview adds nothing and leaves nothing pending.
TEST_F(OlderArts, APreviewOfNothingIsRefusedEveryTime) {
  own(30, 7);
  资源管理器::参悟经验 = 0;
  open("参悟UI", 7);
  tapToast("BTN_自动添加", "没有参悟经验或可添加参悟武功");

  own(22, 8);  // Purple and unworn: food for comprehension.
  // Pressed twice: had the first press left something pending, the second would say 已添加 instead of
  // refusing again.
  tapToast("BTN_自动添加", "没有参悟经验或可添加参悟武功");
  tapToast("BTN_自动添加", "没有参悟经验或可添加参悟武功");
  tapToast("BTN_参悟", "请添加参悟武功");
  EXPECT_EQ(seen("TEXT_武功等级"), "1");
}

TEST_F(OlderArts, APreviewNotCommittedIsDroppedWhenThePageOpensAgain) {
  const auto 武功 = own(30, 7);
  资源管理器::参悟经验 = 5;
  open("参悟UI", 7);
  finger.tap("BTN_自动添加");
  UIManager::instance->已创建页面("参悟UI").hide();

  open("参悟UI", 7);
  EXPECT_EQ(seen("TEXT_当前进度"), "0");
  tapToast("BTN_参悟", "请添加参悟武功");
  EXPECT_EQ(资源管理器::参悟经验, 5);
  EXPECT_EQ(武功->now_参悟经验, 0);
  finger.tap("BTN_自动添加");  // A fresh preview, not the one before.
  EXPECT_EQ(seen("TEXT_当前进度"), "5");
}

TEST_F(OlderArts, AnIdOfNoOwnedArtLeavesThePagesClosed) {
  own(30, 7);
  for (const auto* name : {"参悟UI", "武功秘诀UI"}) {
    open(name, 99);
    EXPECT_FALSE(isOpen(name)) << name;
  }
}

// Whatever the account owns, the developer list opens them on its first art; with none, on nothing.
TEST_F(OlderArts, TheDeveloperListOpensThePagesOnTheFirstArtOwned) {
  for (const auto* name : {"参悟UI", "武功秘诀UI"}) {
    SCOPED_TRACE(name);
    // Cleared for each page, so that both meet an account without arts before the two are added.
    武功数据C::拥有武功List.clear();
    开发者::打开(name);
    finger.settle();
    EXPECT_FALSE(isOpen(name));
    own(1, 7, 4);
    own(30, 53);
    开发者::打开(name);
    finger.settle();
    EXPECT_TRUE(isOpen(name));
    // Either art could fill the page; the title has to be that of id 7, the first added.
    EXPECT_EQ(seen("TEXT_武功名字"), 武功数据C::根据唯一ID返回武功名字(7));
    UIManager::instance->关闭所有UI();
  }
}

// The art list.

TEST_F(OlderArts, TheListShowsEveryArtAndMarksTheChosenOne) {
  own(30, 7);
  own(1, 9)->装备的阵容位置 = 0;
  open("武功UI");
  // Kept from before the tap to compare the icons: they are equal while nothing is chosen, and
  // afterwards the second row alone differs.
  const auto rows = GameMainData::通过ID获取数据("武功UI列表");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2U);
  EXPECT_EQ(rows->at(1).id, 9);
  EXPECT_THAT(rows->at(1).字段, ElementsAre(testing::HasSubstr("北冥卷"), "金色", "等级:1", "已装备"));
  EXPECT_EQ(rows->at(0).icon, rows->at(1).icon);

  finger.tap("VSCR_武功UI列表/Content/item1/格/点击0");
  EXPECT_TRUE(武功数据C::通过唯一ID返回武功运行Data(9)->武功UI列表是否选择);
  EXPECT_FALSE(武功数据C::通过唯一ID返回武功运行Data(7)->武功UI列表是否选择);
  const auto marked = GameMainData::通过ID获取数据("武功UI列表");
  EXPECT_EQ(marked->at(0).icon, rows->at(0).icon);
  EXPECT_NE(marked->at(1).icon, rows->at(1).icon);
}

// No art of the table is of the Buff kind, so refining, advancing and decomposing refuse every art.
TEST_F(OlderArts, OnlyAGoldBuffArtIsRefinedAdvancedOrDecomposed) {
  own(1, 9);
  open("武功UI");
  for (const auto& [button, toast] : {std::pair{"BTN_参悟", "请选择一个武功"},
                                      {"BTN_精研", "请选择一个甲级Buff武功开始精研"},
                                      {"BTN_进阶", "请选择一个武功"},
                                      {"BTN_秘诀", "请选择一个武功"},
                                      {"BTN_分解", "请选择一个武功"}})
    tapToast(button, toast);

  // Art 9 is gold, so what the three buttons refuse below is its kind; 参悟 takes it all the same.
  notify("武功UI选择当前武功", 9);
  tapToast("BTN_精研", "只有甲级Buff武功可以精研");
  tapToast("BTN_进阶", "只有甲级Buff武功可以进阶");
  tapToast("BTN_分解", "分解武功只能分解甲级Buff武功");
  EXPECT_FALSE(shown("TEXT_提示分解"));
  EXPECT_EQ(武功数据C::拥有武功List.size(), 1U);

  finger.tap("BTN_参悟");
  EXPECT_TRUE(isOpen("参悟UI"));
  EXPECT_THAT(seen("TEXT_武功名字"), testing::HasSubstr("北冥卷"));
}

// The table holds no Buff art, so this one is the test's own: a gold Buff art, added behind the table's last.
TEST_F(OlderArts, AGoldBuffArtNeitherWornNorCarryingAManualIsDecomposed) {
  auto& 字典 = 武功Config::武功元数据字典;
  const int buff = static_cast<int>(字典.size()) + 1;
  字典.push_back({.ID = buff,
                  .武功名字 = "试炼卷",
                  .心得类型 = 武功Config::心得类型::攻,
                  .品质 = 品质::金色,
                  .武功类别 = 武功Config::武功类别::Buff仙法});
  // One art for each answer: 9 is free, 10 is worn, 11 is worn and carries a manual in its last
  // slot, and 12 is no Buff art. They make four, so three rows must be left once 9 is gone.
  own(buff, 9);
  own(buff, 10)->装备的阵容位置 = 0;
  const auto 带秘诀 = own(buff, 11);
  带秘诀->秘诀唯一ID = {-1, -1, 1};
  带秘诀->装备的阵容位置 = 0;  // The manual is named first.
  own(30, 12);
  open("武功UI");

  notify("武功UI选择当前武功", 10);
  tapToast("BTN_分解", "该武功弟子正在使用,不可以分解");
  notify("武功UI选择当前武功", 11);
  tapToast("BTN_分解", "该武功装备秘诀,不可分解");
  EXPECT_FALSE(shown("TEXT_提示分解"));

  notify("武功UI选择当前武功", 9);
  for (const auto* page : {"精研UI", "武功进阶UI"}) {
    // page is a const char*; the std::string makes == compare the text and not the addresses.
    finger.tap(page == std::string("精研UI") ? "BTN_精研" : "BTN_进阶");
    EXPECT_TRUE(isOpen(page)) << page;
    UIManager::instance->已创建页面(page).hide();
    finger.settle();
  }
  finger.tap("BTN_分解");
  EXPECT_EQ(seen("TEXT_提示分解"),
            "分解后武功该武功会消失\n返还70%消耗银两\n100%精研消耗的心得、100%参悟经验\n获得确定分解吗?");
  finger.tap("BTN_取消分解");
  EXPECT_FALSE(shown("TEXT_提示分解"));
  EXPECT_EQ(武功数据C::拥有武功List.size(), 4U);

  int homeRefreshes = 0;
  // Registered after the cancelled attempt, so the count of 1 belongs to the confirmed one.
  observe(*UIManager::instance, "首页刷新", [&] { ++homeRefreshes; });
  finger.tap("BTN_分解");
  finger.tap("BTN_确认分解");
  EXPECT_FALSE(shown("TEXT_提示分解"));
  EXPECT_TRUE(shown("IMG_分解结果"));
  EXPECT_FALSE(shown("分解结果0"));  // Nothing is refunded.
  EXPECT_EQ(homeRefreshes, 1);
  EXPECT_EQ(武功数据C::通过唯一ID返回武功运行Data(9), nullptr);
  const auto rows = GameMainData::通过ID获取数据("武功UI列表");
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->size(), 3U);
  EXPECT_TRUE(std::ranges::none_of(*rows, [](const auto& row) { return row.id == 9; }));
  finger.tap("BTN_关闭分解结果");
  // The choice goes with the art, so the button asks for one again.
  tapToast("BTN_分解", "请选择一个武功");
}

// Manual slots.

TEST_F(OlderArts, ABonusReadsTheWordingThenTheStoredValue) {
  EXPECT_EQ(旧版武功::秘诀加成文字(秘诀Config::Get秘诀data(1070000)), "增加攻击力10%");
  EXPECT_EQ(旧版武功::秘诀加成文字(秘诀Config::Get秘诀data(1070003)), "增加暴击伤害+1000");
  // A copy, so 12.5 does not reach the table. The text keeps a fraction where there is one and
  // writes the 10 above without decimals.
  auto r = 秘诀Config::Get秘诀data(1070000);
  r.提升比例 = 12.5;
  EXPECT_EQ(旧版武功::秘诀加成文字(r), "增加攻击力12.5%");
}

TEST_F(OlderArts, AManualGoesIntoAnEmptySlotAndComesOut) {
  const auto 武功 = own(1, 9);
  秘诀管理器::add武功秘诀(1070000);
  秘诀管理器::add武功秘诀(1070000);
  open("武功秘诀UI", 9);
  EXPECT_EQ(seen("TEXT_当前状态0"), "未装备");
  EXPECT_EQ(seen("TEXT_当前状态2"), "未装备");

  finger.tap("秘诀槽0");
  EXPECT_EQ(seen("秘诀装备0/动作"), "装备");
  EXPECT_EQ(seen("秘诀装备1/名字"), "十八罗汉修攻秘诀");
  EXPECT_FALSE(shown("秘诀装备2"));
  finger.tap("秘诀装备0");
  // Each side of the link holds the other's id: the slot has manual 1, the manual has art 9.
  // Taking the manual back must set both to -1.
  EXPECT_EQ(武功->秘诀唯一ID.at(0), 1);
  EXPECT_EQ(秘诀管理器::通过秘诀唯一ID返回秘诀(1)->装备武功唯一ID, 9);
  EXPECT_EQ(seen("TEXT_秘诀名字0"), "十八罗汉修攻秘诀");
  EXPECT_EQ(seen("TEXT_秘诀描述0"), "增加攻击力10%");

  finger.tap("秘诀槽1");
  tapToast("秘诀装备1", "不能装备同类秘诀");
  EXPECT_EQ(武功->秘诀唯一ID.at(1), -1);
  finger.tap("BTN_武功秘诀页obj");

  // A filled slot offers to take its manual back, where the empty one listed the manuals to choose
  // from.
  finger.tap("秘诀槽0");
  EXPECT_EQ(seen("TEXT_回收秘诀"), "回收秘诀:十八罗汉修攻秘诀");
  finger.tap("BTN_确定回收");
  EXPECT_EQ(seen("TEXT_当前状态0"), "未装备");
  EXPECT_EQ(武功->秘诀唯一ID.at(0), -1);
  EXPECT_EQ(秘诀管理器::通过秘诀唯一ID返回秘诀(1)->装备武功唯一ID, -1);
}

TEST_F(OlderArts, TakingBackAManualThatAnotherArtCarriesEmptiesThatArtsSlot) {
  const auto 另一个 = own(2, 4);
  own(1, 9);
  秘诀管理器::add武功秘诀(1070000);
  // Both ends of the link are set by hand, as equipping leaves them. The page belongs to art 9,
  // yet the slot to empty is in art 4.
  另一个->秘诀唯一ID = {-1, 1, -1};
  秘诀管理器::通过秘诀唯一ID返回秘诀(1)->装备武功唯一ID = 4;
  open("武功秘诀UI", 9);
  finger.tap("秘诀槽0");
  EXPECT_EQ(seen("秘诀装备0/动作"), "回收");
  finger.tap("秘诀装备0");
  EXPECT_THAT(另一个->秘诀唯一ID, ElementsAre(-1, -1, -1));
  EXPECT_EQ(秘诀管理器::通过秘诀唯一ID返回秘诀(1)->装备武功唯一ID, -1);
}

// The server fills the slots: one may name a manual that this store never numbered.
TEST_F(OlderArts, ASlotOfAnUnknownManualShowsEmptyTextsAndIgnoresPresses) {
  own(1, 9)->秘诀唯一ID = {404, -1, -1};
  open("武功秘诀UI", 9);
  // An unknown manual is not treated as an empty slot: the 未装备 label is missing too, and a press
  // opens neither the recall prompt nor the list of manuals.
  EXPECT_FALSE(shown("TEXT_当前状态0"));
  EXPECT_EQ(seen("TEXT_秘诀名字0"), "");
  finger.tap("秘诀槽0");
  EXPECT_FALSE(shown("TEXT_回收秘诀"));
  EXPECT_FALSE(shown("IMG_武功秘诀页"));
}

TEST_F(OlderArts, BackOnTheSlotsResetsTheArtListOnlyWhileItIsShown) {
  own(1, 9);
  open("武功UI");
  notify("武功UI选择当前武功", 9);
  finger.tap("BTN_秘诀");
  ASSERT_TRUE(isOpen("武功秘诀UI"));
  finger.tap("BTN_返回");
  EXPECT_FALSE(isOpen("武功秘诀UI"));
  EXPECT_FALSE(武功数据C::通过唯一ID返回武功运行Data(9)->武功UI列表是否选择);
  tapToast("BTN_秘诀", "请选择一个武功");
}

// Composing.

TEST_F(OlderArts, TenPagesAskTheServerAndOnlyAGrantShowsTheNotice) {
  // Ten pages are needed: nine are refused on the client, with no frame sent.
  秘诀管理器::add秘诀残页(1070000, 9);
  open("秘诀合成UI");
  notify("合成武功秘诀", 1070000);
  EXPECT_EQ(takeToast(), "改残本数量不足,合成失败");
  EXPECT_THAT(server.frames(), IsEmpty());

  秘诀管理器::add秘诀残页(1070000, 1);
  open("秘诀合成UI");
  EXPECT_EQ(seen("VSCR_秘诀残本/Content/item0/格/name1"), "10/10");
  // A refusal costs no pages, so the next tap can try with the same ten.
  server.reply("00");
  finger.tap("VSCR_秘诀残本/Content/item0/格/点击0");
  EXPECT_EQ(takeToast(), "合成失败!");
  EXPECT_FALSE(shown("TEXT_合成提示"));
  EXPECT_THAT(秘诀管理器::武功秘诀List, IsEmpty());

  server.reply("01 00000000");
  finger.tap("VSCR_秘诀残本/Content/item0/格/点击0");
  EXPECT_EQ(server.frames().size(), 2U);
  EXPECT_EQ(seen("TEXT_合成提示"), "合成武功秘诀残本\n十八罗汉修攻秘诀(金色)");
  EXPECT_EQ(秘诀管理器::Get残本数量(1070000), 0);
  EXPECT_EQ(秘诀管理器::通过秘诀唯一ID返回秘诀id(1), 1070000);
  finger.tap("BTN_关闭合成提示");
  EXPECT_EQ(seen("VSCR_秘诀残本/Content/item0/格/name1"), "0/10");
}

}  // namespace
