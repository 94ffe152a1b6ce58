/*
 * Drives the lineup screen and its detail screen by taps and compares what they show with the
 * stores behind them. A cell opens the picker, a size list offers the disciples of that size, and
 * confirming either places one or answers with a toast. A successful placing changes several
 * things together: the model's row, the disciple's mark, its registered fates, the picker's list
 * and the drawn tiles. The tests check both directions, since removing must undo what placing did.
 */
#include "core/ui/ui_manager.h"
#include "equipment/arts/art_store.h"
#include "firstgen/disciples/fates.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/lineup/lineup_model.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 弟子Model;
using testing::HasSubstr;

// Both arrays are indexed by size minus one and must keep the same order, as the picker helper
// takes a button from one and its list from the other.
constexpr std::array 规格{"一格灵兽", "两格灵兽", "三格灵兽", "四格灵兽"};
constexpr std::array 列表{"VSCR_一格弟子列表", "VSCR_两格弟子列表", "VSCR_三格弟子列表", "VSCR_四格弟子列表"};

class LineupScreen : public GameTest {
 protected:
  // Level 60 is above the 25 that opens the back row, so tests can use both rows unless they set a
  // lower level.
  LineupScreen() { 资源管理器::等级 = 60; }

  static 弟子Ptr 弟子(int id, int 格数, std::string 名字) {
    auto d = std::make_shared<弟子Data>();
    d->id = id;
    d->名字 = std::move(名字);
    d->弟子格数 = 格数;
    d->等级 = 1;
    d->max_经验 = 100;
    d->缘分id = {20000};
    弟子List.push_back(d);
    return d;
  }

  void open() {
    UIManager::instance->OpenUI("阵容UI");
    finger.settle();
  }

  // Looked up on each call, so a node is not kept from before the screen was opened again.
  engine::Node screen() const { return UIManager::instance->已创建页面("阵容UI"); }

  // Opens the picker at the cell, takes the size list and its row-th disciple, and confirms.
  std::string place(const std::string& cell, int 格数, int row = 0) {
    finger.tap(cell);
    // The size must be 1 to 4; at() throws for anything else.
    finger.tap(规格.at(格数 - 1));
    // The row counts the disciples still on offer. Placed ones leave the list, so row 0 twice in a
    // row picks two different disciples.
    finger.tap(fmt::format("{}/Content/item{}/格/点击0", 列表.at(格数 - 1), row));
    finger.tap("BTN_阵容选择确定");
    return takeToast();
  }

  // The tiles on show in a row, as their names and heights.
  std::vector<std::pair<std::string, int>> tiles(const std::string& row) const {
    std::vector<std::pair<std::string, int>> seen;
    // A row node has other children besides tiles, and tiles that are not in use are hidden, so
    // both the tag and the visibility are tested.
    for (const auto& child : screen().descendant(row).children())
      if (child.tag() == "阵容格子" && child.shown())
        seen.emplace_back(child.child(0).text().get(), static_cast<int>(child.size().y));
    return seen;
  }

  // Tiles are measured against this by their y size: a one-cell tile is one cell width, a
  // three-cell tile three widths plus 10.
  float cellWidth() const { return screen().descendant("前排格1").size().x; }
  bool pickerShown() const { return screen().descendant("阵容选择obj").shown(); }
  std::vector<int> 前排() const {
    std::vector<int> ids;
    for (const auto& 格 : 阵容Model::instance->前排阵容) ids.push_back(格.id);
    return ids;
  }
};

TEST_F(LineupScreen, TheBackRowOpensAtSectLevelTwentyFive) {
  资源管理器::等级 = 24;
  open();
  EXPECT_TRUE(screen().descendant("TEXT_后排解锁").shown());
  finger.tap("后排格1");
  EXPECT_EQ(takeToast(), "门派等级不够,升级至25级解锁");
  EXPECT_FALSE(pickerShown());
  finger.tap("前排格1");
  EXPECT_TRUE(pickerShown()) << "the front row is always open";
  // The picker is closed before the screen is opened a second time.
  finger.tap("BTN_阵容选择返回");

  // The bound is inclusive: 24 keeps the back row shut and 25 opens it.
  资源管理器::等级 = 25;
  open();
  EXPECT_FALSE(screen().descendant("TEXT_后排解锁").shown());
  finger.tap("后排格1");
  EXPECT_TRUE(pickerShown());
}

TEST_F(LineupScreen, ConfirmingNeedsASizeAndADiscipleThatFits) {
  弟子(1011, 2, "令狐冲");
  open();
  // The last cell is taken on purpose: the confirm button asks for a size first, then for a
  // disciple, then whether it fits, and a two-cell disciple can fail the last test here.
  finger.tap("前排格4");
  finger.tap("BTN_阵容选择确定");
  EXPECT_EQ(takeToast(), "请选择弟子规格");
  finger.tap("两格灵兽");
  finger.tap("VSCR_两格弟子列表/Content/item0/格/点击0");
  // The pick is a flag on the owned disciple and not something the screen alone knows.
  EXPECT_TRUE(getId获取当前已有弟子(1011)->是否选择格子);
  // Choosing a size list again drops the pick.
  finger.tap("两格灵兽");
  EXPECT_FALSE(getId获取当前已有弟子(1011)->是否选择格子);
  finger.tap("BTN_阵容选择确定");
  EXPECT_EQ(takeToast(), "请选择弟子上阵,若没有弟子请去酒馆转转");

  // Two cells from the last cell would leave the row.
  finger.tap("VSCR_两格弟子列表/Content/item0/格/点击0");
  finger.tap("BTN_阵容选择确定");
  EXPECT_EQ(takeToast(), "该弟子不满足格子条件");
  // A refused placing leaves the picker open for another choice and changes neither the row nor
  // the disciple's mark.
  EXPECT_TRUE(pickerShown());
  EXPECT_EQ(前排(), (std::vector{-1, -1, -1, -1}));
  EXPECT_EQ(getId获取当前已有弟子(1011)->上阵情况, 上阵情况::未上阵);
}

TEST_F(LineupScreen, APlacedDiscipleLeavesItsListAndItsTileSpansItsCells) {
  弟子(1031, 3, "岳不群");
  弟子(1001, 1, "杨过");
  弟子(1002, 1, "小龙女");
  open();
  EXPECT_EQ(place("前排格2", 3), "满足格子条件");
  EXPECT_FALSE(pickerShown());
  // The second cell is index 1, so three cells fill 1 to 3 and index 0 stays empty.
  EXPECT_EQ(前排(), (std::vector{-1, 1031, 1031, 1031}));
  EXPECT_EQ(getId获取当前已有弟子(1031)->上阵情况, 上阵情况::已上阵);
  // Placing also registers the disciple's fates, which the removal test expects to go again.
  EXPECT_TRUE(缘分Model::dic阵容缘分.contains(1031));
  const int w = static_cast<int>(cellWidth());
  EXPECT_EQ(tiles("Btn前排"), (std::vector{std::pair{std::string("岳不群"), 3 * w + 10}}));
  // It lies over its three cells: its centre is the middle one's.
  const auto 中间 = screen().descendant("前排格3").worldPosition();
  // The tile's node is named after its size, 3 for three cells.
  const auto 格子 = screen().descendant("Btn前排").child("阵容格子模板3").worldPosition();
  EXPECT_NEAR(格子.x, 中间.x, 0.5);
  EXPECT_NEAR(格子.y, 中间.y, 0.5);
  // The first cell is still free, so tapping it opens the picker again.
  finger.tap("前排格1");
  finger.tap("三格灵兽");
  EXPECT_TRUE(finger.findAll("VSCR_三格弟子列表/Content/item0/格/点击0").empty()) << "gone from its list";
  finger.tap("BTN_阵容选择返回");

  // Two disciples side by side are two tiles.
  EXPECT_EQ(place("后排格1", 1), "满足格子条件");
  EXPECT_EQ(place("后排格2", 1), "满足格子条件");
  EXPECT_EQ(tiles("Btn后排"), (std::vector{std::pair{std::string("杨过"), w}, std::pair{std::string("小龙女"), w}}));
  EXPECT_EQ(tiles("Btn前排").size(), 1u);

  // Reopening draws the same tiles again, from the pool.
  finger.tap("BTN_返回");
  open();
  // Tiles left over from the first opening would be counted as well and make this more than two.
  EXPECT_EQ(tiles("Btn后排").size(), 2u);
  EXPECT_EQ(tiles("Btn前排").size(), 1u);
}

TEST_F(LineupScreen, ATilesButtonsCloseTheOthersAndRemoveOnlyItsDisciple) {
  弟子(1001, 1, "杨过");
  弟子(1002, 1, "小龙女");
  open();
  place("前排格1", 1);
  // Placed tiles come after the row's first four children, so tile 0 is child 4.
  const auto tile = [&](int i) { return screen().descendant("Btn前排").children().at(4 + i); };
  finger.tap("Btn前排/阵容格子模板1");
  EXPECT_TRUE(tile(0).child("BTN下阵").shown());
  finger.tap("Btn前排/阵容格子模板1");
  EXPECT_FALSE(tile(0).child("BTN详情").shown()) << "a second press closes them";

  place("前排格2", 1);
  // Both tiles have one cell and thus the same name; the number after the sign picks one of them.
  finger.tap("Btn前排/阵容格子模板1#0");
  finger.tap("Btn前排/阵容格子模板1#1");
  // From this line on, the name means this lambda and hides the fixture's method that opens the
  // screen. A tile counts as open when both of its buttons show.
  const auto open = [&](const engine::Node& t) { return t.child("BTN下阵").shown() && t.child("BTN详情").shown(); };
  std::vector<bool> opened;
  for (const auto& t : screen().descendant("Btn前排").children())
    if (t.tag() == "阵容格子" && t.shown()) opened.push_back(open(t));
  EXPECT_EQ(opened, (std::vector{false, true}));

  // The second tile alone has its buttons open, so the bare name finds the right one.
  finger.tap("BTN下阵");
  EXPECT_EQ(前排(), (std::vector{1001, -1, -1, -1}));
  EXPECT_EQ(tiles("Btn前排"), (std::vector{std::pair{std::string("杨过"), static_cast<int>(cellWidth())}}));
  EXPECT_EQ(getId获取当前已有弟子(1002)->上阵情况, 上阵情况::未上阵);
  EXPECT_FALSE(缘分Model::dic阵容缘分.contains(1002));
  finger.tap("前排格2");
  finger.tap("一格灵兽");
  // 杨过 is still placed, so 小龙女 is the first row of the list.
  EXPECT_EQ(finger.find("VSCR_一格弟子列表/Content/item0/格/name0").text, "小龙女") << "listed again";
}

TEST_F(LineupScreen, TheDetailScreenShowsTheDiscipleAndRedrawsTheGridWhenLeft) {
  const auto d = 弟子(1001, 1, "杨过");
  d->Atk总 = 120.2f;
  d->天赋武功id = 1050000;  // The roster's, which the art table lacks.
  open();
  place("前排格1", 1);
  finger.tap("Btn前排/阵容格子模板1");
  finger.tap("BTN详情");
  ASSERT_TRUE(UIManager::instance->页面显示中("阵容弟子详情UI"));
  EXPECT_EQ(finger.find("TEXT_弟子名字").text, "杨过");
  // Attack is rounded up for display: 120.2 becomes 121, where rounding to the nearest would give
  // 120.
  EXPECT_EQ(finger.find("TEXT_攻").text, "121");
  EXPECT_EQ(finger.find("TEXT_天赋武功").text, "太祖长拳");
  EXPECT_EQ(finger.find("TEXT_等级").text, "等级:1");
  EXPECT_EQ(finger.find("TEXT_经验").text, "0/100");
  for (const auto& [name, text] : {std::pair{"武功槽1", "位置1"},
                                   {"武功槽3", "位置3"},
                                   {"BTN_武器", "武器(未装备)"},
                                   {"BTN_防具", "防具(未装备)"},
                                   {"BTN_饰品", "饰品(未装备)"}})
    EXPECT_EQ(finger.find(name).text, text) << name;
  // The roster's fates, as the lineup registers them, whatever the owned record carries.
  EXPECT_EQ(finger.find("缘分1").text, "苦情身世");
  // The seventh fate shows and an eighth does not exist, which pins the number at seven.
  EXPECT_TRUE(finger.find("缘分7").node.shown());
  EXPECT_TRUE(finger.findAll("缘分8").empty());
  // The panel of fates is built as it is first opened, and tells each one.
  EXPECT_TRUE(finger.findAll("缘分详情1").empty());
  finger.tap("BTN_缘分");
  EXPECT_TRUE(finger.find("缘分详情1").text.starts_with("苦情身世:")) << finger.find("缘分详情1").text;
  EXPECT_TRUE(finger.find("缘分详情7").node.shown());
  EXPECT_TRUE(finger.findAll("缘分详情8").empty());
  finger.tap("BTN_关闭缘分obj1");
  EXPECT_TRUE(finger.findAll("缘分详情1").empty());

  finger.tap("BTN_武器");
  finger.tap("BTN_选择装备确定");
  // Confirming with nothing picked answers with a toast and leaves the list open, so it has to be
  // closed by its return button. The arts list below behaves the same way.
  EXPECT_EQ(takeToast(), "请选择装备");
  finger.tap("BTN_阵容选择返回");
  finger.tap("武功槽2");
  finger.tap("BTN_选择武功确定");
  EXPECT_EQ(takeToast(), "请选择武功");
  finger.tap("BTN_阵容选择返回");

  // The grid forgets the disciple behind the screen's back; leaving the details redraws it.
  阵容Model::instance->通过id让弟子下阵(1001);
  finger.tap("BTN_返回");
  EXPECT_FALSE(UIManager::instance->页面显示中("阵容弟子详情UI"));
  EXPECT_TRUE(tiles("Btn前排").empty());
}

TEST_F(LineupScreen, AnArtMovesFromItsFormerWearerAndFreesTheOneItReplaces) {
  const auto 杨过 = 弟子(1001, 1, "杨过");
  const auto 小龙女 = 弟子(1002, 1, "小龙女");
  // 唯一ID tells one owned art from another, while Id names its kind. Slots hold the former, and the
  // art's name is looked up by the latter.
  const auto 武功 = [](std::int64_t 唯一ID, int id) {
    auto a = std::make_shared<武功运行Data>();
    a->唯一ID = 唯一ID;
    a->Id = id;
    武功数据C::拥有武功List.push_back(a);
    return a;
  };
  const auto 甲 = 武功(11, 1), 乙 = 武功(12, 2);
  // Wearing is recorded on both sides: the slot holds the art's 唯一ID and the art holds the
  // wearer's id. The test sets both by hand, and a move has to update both.
  小龙女->武功槽位id.at(2) = 12;
  乙->装备的阵容位置 = 1002;
  open();
  place("前排格1", 1, 0);
  place("前排格2", 1, 0);
  UIManager::instance->OpenUI("阵容弟子详情UI", "1001");
  finger.settle();

  finger.tap("武功槽1");
  // An art worn by another disciple is still offered, with a label that says so.
  EXPECT_EQ(finger.find("VSCR_武功选择/Content/item1/格/name1").text, "已佩戴");
  finger.tap("VSCR_武功选择/Content/item1/格/点击0");
  EXPECT_TRUE(乙->弟子装备武功是否选择);
  finger.tap("BTN_选择武功确定");
  EXPECT_EQ(杨过->武功槽位id, (std::array{12, 空槽, 空槽}));
  // The slot at index 2 is emptied by the move, although the art went into index 0 of the other
  // disciple.
  EXPECT_EQ(小龙女->武功槽位id, (std::array{空槽, 空槽, 空槽})) << "taken off its former wearer";
  EXPECT_EQ(乙->装备的阵容位置, 1001);
  EXPECT_THAT(finger.find("武功槽1").text, HasSubstr(武功Config::查看元数据(2).武功名字));
  EXPECT_FALSE(UIManager::instance->已创建页面("阵容弟子详情UI").descendant("列表选择obj").shown());

  // Into the same slot, the art that was there is freed first.
  finger.tap("武功槽1");
  EXPECT_EQ(finger.findAll("VSCR_武功选择/Content/item1").size(), 0u) << "no art of a kind it wears";
  // With the worn kind left out, 甲 is the first and only row.
  finger.tap("VSCR_武功选择/Content/item0/格/点击0");
  finger.tap("BTN_选择武功确定");
  EXPECT_EQ(杨过->武功槽位id, (std::array{11, 空槽, 空槽}));
  // The replaced art goes back to the unworn value, so it does not point at a disciple whose slot
  // no longer holds it.
  EXPECT_EQ(std::pair(甲->装备的阵容位置, 乙->装备的阵容位置), std::pair(1001, owned::未穿戴));
}

}  // namespace
