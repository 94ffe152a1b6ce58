/*
 * Puts disciples into a lineup of two rows of four cells and checks the model's answers without
 * opening a screen. A disciple must be in 弟子List before it is placed; placing writes its id into
 * as many neighbouring cells as it is wide, and -1 marks an empty cell. Experience, drops and
 * fates then read the lineup back through those ids, so a wide disciple must count once and not
 * once per cell. The picker lists come from the disciples' own marks instead, which are set apart
 * from the cells.
 */
#include "firstgen/lineup/lineup_model.h"

#include "core/ui/atlas.h"
#include "core/ui/older/older_lists.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/drops/drop_manager.h"
#include "support/game_test.h"

namespace {

using namespace 弟子Model;

class LineupModel : public GameTest {
 protected:
  // The record goes straight into 弟子List, the store that the model looks ids up in. It gets three
  // portraits so that a test can tell that the list of disciples shows two.
  弟子Ptr 弟子(int id, int 格数, std::string 名字 = "某", 弟子品质 品质 = 弟子品质::甲) {
    auto d = std::make_shared<弟子Data>();
    d->id = id;
    d->名字 = std::move(名字);
    d->品质 = 品质;
    d->弟子格数 = 格数;
    d->等级 = 1;
    d->max_经验 = 根据等级返回当前Max_经验(1);
    d->List弟子icon = {engine::Picture{"pic/弟子背景"}, engine::Picture{"pic/包裹按钮"}, engine::Picture{"pic/背景"}};
    弟子List.push_back(d);
    return d;
  }

  static std::vector<int> ids(const 阵容Model::阵容行& 阵容) {
    std::vector<int> list;
    for (const auto& 格 : 阵容) list.push_back(格.id);
    return list;
  }

  static std::vector<int> rowIds(const std::vector<ScrollData>& rows) {
    std::vector<int> list;
    for (const auto& row : rows) list.push_back(row.id);
    return list;
  }

  阵容Model& model = *阵容Model::instance;
};

// A tile of n cells fits from a cell while cell + n is at most 4: three cells fit at cell 1 (1, 2,
// 3) but not at cell 2.
TEST_F(LineupModel, ATileFitsWhereAllItsCellsLieInTheRowAndAreEmpty) {
  const std::vector<std::pair<int, std::array<bool, 4>>> cases = {
      {1, {true, true, true, true}},    {2, {true, true, true, false}}, {3, {true, true, false, false}},
      {4, {true, false, false, false}}, {0, {true, true, true, true}},  // Tested as one cell.
  };
  for (const auto& [格数, fits] : cases) {
    弟子(5000 + 格数, 格数);
    for (int cell = 0; cell < 4; ++cell)
      EXPECT_EQ(model.返回是否可添加弟子(5000 + 格数, cell, model.前排阵容), fits.at(cell)) << 格数 << " at " << cell;
  }
  EXPECT_FALSE(model.返回是否可添加弟子(4444, 0, model.前排阵容)) << "not owned";
  // Asking leaves the row as it was, so the row is still empty after all the questions.
  EXPECT_FALSE(model.is阵容是否有弟子());
}

TEST_F(LineupModel, TilesNeverOverlapAndAreListedOnceByTheirFirstCell) {
  弟子(1003, 3);
  弟子(1001, 1);
  弟子(1002, 1);
  ASSERT_TRUE(model.返回是否可添加弟子(1003, 1, model.前排阵容));
  // Checking and placing are separate calls; placing starts at the given cell and fills the cells
  // after it.
  model.add当前阵容(1003, 1, model.get前排阵容数据());
  EXPECT_EQ(ids(model.前排阵容), (std::vector{-1, 1003, 1003, 1003}));
  EXPECT_TRUE(model.is阵容是否有弟子());
  EXPECT_FALSE(model.返回是否可发送关闭其它阵容选择()) << "one disciple, three cells";

  EXPECT_FALSE(model.返回是否可添加弟子(1001, 2, model.前排阵容)) << "covered";
  EXPECT_TRUE(model.返回是否可添加弟子(1001, 0, model.前排阵容)) << "beside the tile";
  // The question above was about the front row, but the tile goes into the back one, so cell 0 of
  // the front stays -1.
  model.add当前阵容(1001, 0, model.get后排阵容数据());
  // Front row first, then back, with a tile's repeated cells counted once.
  EXPECT_EQ(model.返回上阵弟子idList(), (std::vector{1003, 1001}));
  EXPECT_TRUE(model.返回是否可发送关闭其它阵容选择());

  // Placing writes up to the row's end and no further.
  弟子(1004, 4);
  // Four cells from cell 2 would not pass the check, but placing does not run it: cells 2 and 3
  // are written and the rest is cut off.
  model.add当前阵容(1004, 2, model.get后排阵容数据());
  EXPECT_EQ(ids(model.后排阵容), (std::vector{1001, -1, 1004, 1004}));
  EXPECT_EQ(model.返回上阵弟子idList(), (std::vector{1003, 1001, 1004}));

  // Taking a disciple out empties each cell that holds its id and moves no neighbour.
  model.通过id让弟子下阵(1004);
  model.通过id让弟子下阵(1002);  // Not lined up: nothing changes.
  EXPECT_EQ(ids(model.前排阵容), (std::vector{-1, 1003, 1003, 1003}));
  EXPECT_EQ(ids(model.后排阵容), (std::vector{1001, -1, -1, -1}));
  model.通过id让弟子下阵(1003);
  model.通过id让弟子下阵(1001);
  EXPECT_FALSE(model.is阵容是否有弟子());
}

TEST_F(LineupModel, ExperienceGoesOnceToEachDiscipleWhateverItsCells) {
  const auto 大 = 弟子(1004, 4);
  const auto 小 = 弟子(1001, 1);
  弟子(1002, 1);  // Not lined up.
  model.add当前阵容(1004, 0, model.get前排阵容数据());
  model.add当前阵容(1001, 3, model.get后排阵容数据());
  // The 100 points are not shared out: both lined-up disciples get the full amount, which is just
  // what level 1 needs, so both reach level 2.
  model.阵容给弟子经验值(100);
  EXPECT_EQ(std::tuple(大->总经验值, 小->总经验值, getId获取当前已有弟子(1002)->总经验值), std::tuple(100, 100, 0));
  EXPECT_EQ(model.返回弟子当前等级List(), (std::vector{2, 2}));

  弟子List.erase(弟子List.begin() + 1);  // Gone from the roster but still in the grid.
  // The missing disciple keeps its position in the list with -1, so positions still match the
  // lineup's order.
  EXPECT_EQ(model.返回弟子当前等级List(), (std::vector{2, -1}));
}

TEST_F(LineupModel, ADropsDiscipleExperienceGoesToTheGridAndIsListedForEachDisciple) {
  const auto 大 = 弟子(1004, 4, "东方不败");
  const auto 小 = 弟子(1001, 1, "杨过");
  弟子(1002, 1, "小龙女");
  model.add当前阵容(1001, 0, model.get后排阵容数据());
  model.add当前阵容(1004, 0, model.get前排阵容数据());
  auto& 掉落 = *掉落管理器::instance;
  // Both random sources are pinned to the top of their range, so the result is the same on each
  // run and the 9 experience points can be counted on.
  掉落.随机整数 = [](int, int max) { return max - 1; };  // Every chance fails.
  掉落.随机分数 = [] { return 1.0; };
  std::vector<std::string> lines;
  掉落.通用掉落方法("江湖副本关卡1", false, &lines);
  EXPECT_EQ(std::tuple(大->总经验值, 小->总经验值, getId获取当前已有弟子(1002)->总经验值), std::tuple(9, 9, 0));
  const auto 经验行 =
      std::ranges::count_if(lines, [](const std::string& line) { return line.find("exp+ 9") != std::string::npos; });
  EXPECT_EQ(经验行, 2) << "one line for each disciple of the grid";
}

TEST_F(LineupModel, AllInLineupNeedsEveryIdOfTheFate) {
  // With no ids to look for, the condition holds even for an empty lineup.
  EXPECT_TRUE(model.判断齐上阵是否满足条件({}));
  弟子(1083, 1);
  弟子(1074, 2);
  model.add当前阵容(1074, 1, model.get后排阵容数据());
  // 1083 is owned by now, but owning is not enough; it has to stand in a row. Either row will do,
  // as 1074 stands in the back and 1083 in the front.
  EXPECT_FALSE(model.判断齐上阵是否满足条件({1083, 1074}));
  model.add当前阵容(1083, 3, model.get前排阵容数据());
  EXPECT_TRUE(model.判断齐上阵是否满足条件({1083, 1074}));
  EXPECT_FALSE(model.判断齐上阵是否满足条件({1083, 1001}));
}

TEST_F(LineupModel, PickerRowsListTheDisciplesOfOneSizeThatAreNotLinedUp) {
  const auto 甲 = 弟子(1010, 2, "张三", 弟子品质::甲);
  const auto 丙 = 弟子(1011, 2, "李四", 弟子品质::丙);
  弟子(1012, 1, "王五");
  丙->等级 = 12;
  // Marks 1011 as the picked one, which gives its row the selected backdrop below.
  更改弟子阵容点击选择(1011);

  const auto rows = *GameMainData::通过ID获取数据("阵容两格弟子");
  ASSERT_EQ(rowIds(rows), (std::vector{1010, 1011}));
  EXPECT_EQ(rows.at(1).字段, (std::vector<std::string>{"李四", "(丙)", "12级"}));
  EXPECT_EQ(rows.at(0).字段.at(1), "(甲)");
  EXPECT_EQ(rows.at(1).icon, (std::vector{model.Sprite选中背景, Sprite存储C::空白}));
  EXPECT_EQ(rows.at(0).icon.at(0), model.Sprite未选中背景);
  EXPECT_NE(model.Sprite选中背景, model.Sprite未选中背景);
  EXPECT_EQ(rowIds(*GameMainData::通过ID获取数据("阵容一格弟子")), (std::vector{1012}));

  // The not-lined-up list: every size, the first two portraits.
  const auto all = *GameMainData::通过ID获取数据("阵容弟子列表");
  EXPECT_EQ(rowIds(all), (std::vector{1010, 1011, 1012}));
  EXPECT_EQ(all.at(0).icon, (std::vector{甲->List弟子icon.at(0), 甲->List弟子icon.at(1)}));
  EXPECT_TRUE(all.at(0).字段.empty());

  // No cell is filled in this test. The mark on each disciple is enough to empty all five lists.
  for (const auto& d : 弟子List) set让弟子上阵(d->id);
  for (const auto* id : {"阵容一格弟子", "阵容两格弟子", "阵容三格弟子", "阵容四格弟子", "阵容弟子列表"})
    EXPECT_TRUE(GameMainData::通过ID获取数据(id)->empty()) << id;
}

TEST_F(LineupModel, RecordsAreFoundByTheirIdAndAnUnknownIdGivesAFreshOne) {
  ASSERT_EQ(阵容C::List阵容.size(), 3u) << "three of ID 1 when the resident is made";
  // Three records share the id, and the first of them is the answer.
  EXPECT_EQ(阵容C::通过id获取阵容("1"), 阵容C::List阵容.front());
  // An id must match as a whole, so "1x" is not read as 1. The fresh record is not added to the
  // list, whose size is checked last.
  for (const auto* id : {"2", "", "1x"}) {
    const auto fresh = 阵容C::通过id获取阵容(id);
    EXPECT_EQ(std::tuple(fresh->ID, fresh->上阵弟子), std::tuple(0, nullptr)) << id;
  }
  EXPECT_EQ(阵容C::List阵容.size(), 3u);
}

}  // namespace
