// The brackets of the contest page, and the members of the alliance pressed in them.
#include "alliance/alliance_store.h"
#include "alliance/hall/alliance_screen.h"
#include "core/util/scene_tools.h"
#include "engine/markup.h"

namespace {

// The position of a tab is also its track number in 对阵表list, 路名 and the advancement lists, so the
// order must stay 东, 西, 南, 北.
constexpr const char* 路tab[] = {"查看东对阵", "查看西对阵", "查看南对阵", "查看北对阵"};
// These are the endings of the panel names, as in 对阵3第一轮晋级, in the same order as the three lists
// gathered in 初始化联盟16强对阵页面.
constexpr const char* 晋级面板[] = {"第一轮晋级", "第二轮晋级", "第三轮晋级"};
constexpr int 四强阶段 = 4;
constexpr int 路数 = std::ssize(路tab);

// The founder typed the name, so it goes through engine::literal before it becomes markup text.
std::string 显示名字(const 对阵表数据& 联盟) {
  return 联盟.联盟名字.empty() ? std::string("空缺") : engine::literal(联盟.联盟名字);
}

bool 名单中有(const std::vector<int>& 名单, int 位置) { return std::ranges::find(名单, 位置) != 名单.end(); }

}  // namespace

// Returns true when the press was dealt with here. On false, 点击紫禁之巅页面按钮 goes on to the names of
// the lists and then to its own.
bool 联盟C::点击对阵页面按钮(const std::string& name) {
  if (name == "查看对阵按钮") {
    点击查看对阵方法();
  } else if (const auto tab = std::ranges::find(路tab, name); tab != std::end(路tab)) {
    查看对阵路方法(static_cast<int>(tab - std::begin(路tab)));
  } else if (name == "联盟详情按钮") {
    联盟详情tab方法();
  } else if (name == "退出查看对阵按钮") {
    panel("查看对阵页面").hide();
  } else if (name == "关闭联盟对阵详情") {
    panel("联盟对阵详情").hide();
  } else {
    return name == "联盟对局按钮";  // The fights of an alliance have nothing to show yet.
  }
  return true;
}

// Up to round 4 the sixteen of a track are shown, from reads that are kept. Above it the four
// track winners are shown, and they are read anew at each press.
void 联盟C::点击查看对阵方法() {
  if (第二天轮次 > 四强阶段) {
    查看四强对阵表接口();
    panel("查看对阵页面").show();
    panel("4强对阵表").show();
    panel("16强对阵表").hide();
    初始化联盟4强对阵页面();
    return;
  }
  // Each read is marked done only once it was taken, so that one that failed is made again at the next press.
  if (!联盟Data::已经读取过紫禁之巅对阵表) 联盟Data::已经读取过紫禁之巅对阵表 = 查看联盟对阵表接口();
  // Rounds 1 to 4 use entries 0 to 3, so each round asks for the advancement table until one read
  // of it is taken. The lower bound keeps round 0 from indexing entry −1.
  if (今天周几 == 2 && 第二天轮次 >= 1 && 第二天轮次 <= 四强阶段 && !第二天晋级读取情况.at(第二天轮次 - 1)) {
    const int 轮次 = 第二天轮次;  // The read may move the evening on.
    if (查看联盟晋级表接口()) 第二天晋级读取情况.at(轮次 - 1) = true;
  }
  panel("查看对阵页面").show();
  panel("16强对阵表").show();
  panel("4强对阵表").hide();
  // The page opens on 东 and is filled directly below. 查看对阵路方法 would return early if 东 was already
  // the current track, and the fresh reads would not be shown.
  当前查看对阵路 = 0;
  for (int 路 = 0; 路 < 路数; ++路) {
    const auto tab = button(路tab[路]);
    tab.setLook("selected", 路 == 0);
    // The player's track counts from 1 and the tabs from 0. With no track chosen, 0 − 1 matches no
    // tab.
    tab.child("本路标记").show(路 == 紫禁之巅选择的赛道 - 1);
  }
  初始化联盟16强对阵页面();
}

void 联盟C::查看对阵路方法(int 路) {
  if (路 == 当前查看对阵路) return;
  当前查看对阵路 = 路;
  for (int 其他 = 0; 其他 < 路数; ++其他) button(路tab[其他]).setLook("selected", 其他 == 路);
  初始化联盟16强对阵页面();
}

// Fills one track. Marks from the previous track are hidden first, then each place gets the panels
// of the rounds it won and 淘汰 once a decided round is missing. With 第二天轮次 at 2, a place found only
// in the first list shows 第一轮晋级 and 淘汰, and round 3 adds nothing yet.
void 联盟C::初始化联盟16强对阵页面() {
  const int 路 = 当前查看对阵路 >= 0 && 当前查看对阵路 < 路数 ? 当前查看对阵路 : 路数 - 1;
  text("T路第一").set("{}路第一", 路名[路]);
  // Cleared first, so that a track without a winner does not keep the name from the track viewed
  // before.
  text("T第一联盟").set("");
  const auto& 联盟们 = 对阵表list.at(路);
  const std::array 晋级名单{&第一轮晋级名单.at(路), &第二轮晋级名单.at(路), &第三轮晋级名单.at(路)};

  for (int i = 0; i < engine::count(联盟们); ++i) {
    const auto& 联盟 = 联盟们.at(i);
    const bool 有名 = !联盟.联盟名字.empty();
    text(fmt::format("T对阵表{}", i)).set(显示名字(联盟));
    button(fmt::format("对阵表{}", i))
        .child("本盟标记")
        .show(紫禁之巅选择的赛道 == 路 + 1 && 联盟.联盟名字 == 联盟名字);
    const auto 标记 = [this, i](std::string_view 名) { return panel(fmt::format("对阵{}{}", i, 名)); };
    for (const char* 名 : 晋级面板) 标记(名).hide();
    标记("淘汰").hide();

    for (int 轮 = 1; 轮 <= std::ssize(晋级面板); ++轮) {
      // A vacant place gets no mark, even when its position stands in a list.
      if (名单中有(*晋级名单.at(轮 - 1), i) && 有名) 标记(晋级面板[轮 - 1]).show();
      else if (第二天轮次 >= 轮 && 有名) 标记("淘汰").show();
    }
    // The winner's name is copied from the place's own label, which was set at the top of this
    // pass. While the winner is −1 no place matches.
    if (i == 第四轮晋级.at(路)) text("T第一联盟").set(text(fmt::format("T对阵表{}", i)).get());
    else if (第二天轮次 >= 四强阶段 && 有名) 标记("淘汰").show();
  }
}

void 联盟C::初始化联盟4强对阵页面() {
  for (int i = 0; i < engine::count(四强对阵表list); ++i) {
    const auto& 联盟 = 四强对阵表list.at(i);
    text(fmt::format("T四强对阵表{}", i)).set(显示名字(联盟));
    // The name alone decides here, because the four come from different tracks.
    button(fmt::format("四强对阵表{}", i)).child("本盟标记").show(联盟.联盟名字 == 联盟名字);
    const auto 晋级 = panel(fmt::format("四强对阵{}晋级", i)), 淘汰 = panel(fmt::format("四强对阵{}淘汰", i));
    晋级.hide();
    淘汰.hide();
    if (联盟.联盟名字.empty()) continue;
    if (i == 晋级决赛1 || i == 晋级决赛2) 晋级.show();
    else 淘汰.show();
  }
}

void 联盟C::查看16强联盟详情(int index) {
  // A bracket that could not be read has no entries behind its places.
  auto& 联盟们 = 对阵表list.at(std::clamp(当前查看对阵路, 0, 3));
  if (index < 0 || index >= engine::count(联盟们)) return;
  查看对阵表index = index;
  auto& 联盟 = 联盟们.at(index);
  当前查看对阵表联盟ID = 联盟.联盟ID;
  if (联盟.联盟名字.empty()) return;
  // The flag belongs to the current round, so a later round reads the members again. The entry is
  // passed by reference into the list, and the panel opens even if the read failed, with whatever
  // members the entry holds.
  if (!联盟.已读取轮数联盟情况.at(当前轮次位置())) 查看对阵表联盟详情接口(联盟);
  初始化联盟详情面板(联盟);
}

void 联盟C::查看4强联盟详情(int index) {
  if (index < 0 || index >= engine::count(四强对阵表list)) return;
  查看对阵表index = index;
  auto& 联盟 = 四强对阵表list.at(index);
  if (联盟.联盟名字.empty()) return;
  当前查看对阵表联盟ID = 联盟.联盟ID;
  if (!联盟.已读取轮数联盟情况.at(当前轮次位置())) 查看四强对阵表联盟详情接口(联盟);
  初始化联盟详情面板(联盟);
}

// Rebuilds the member rows from scratch and returns to the details tab, whichever tab was last
// open.
void 联盟C::初始化联盟详情面板(const 对阵表数据& 联盟) {
  button("联盟详情按钮").setLook("selected", true);
  button("联盟对局按钮").setLook("selected", false);
  panel("联盟对阵详情").show();
  const auto 成员区 = panel("联盟成员情况");
  成员区.show();
  panel("联盟对局情况").hide();
  UITool::清空子物体(成员区);
  const auto 模板 = node().descendant("成员血量模板");
  for (int i = 0; i < engine::count(联盟.掌门名字list); ++i) {
    // Names and health are parallel lists, so the health list must be at least as long as the
    // names or at() throws.
    const int 血量 = 联盟.掌门剩余血量list.at(i);
    const auto 行 = 模板.clone(成员区);
    行.text("名字").set(engine::literal(联盟.掌门名字list.at(i)));
    // A health of 0 reads 已被击败, and 37 reads 剩余血量:37%.
    行.text("血量").set(血量 < 1 ? std::string("已被击败") : fmt::format("剩余血量:{}%", 血量));
    行.show();
  }
}

// Only swaps the two areas back. The rows built by 初始化联盟详情面板 are kept.
void 联盟C::联盟详情tab方法() {
  const auto 成员区 = panel("联盟成员情况");
  if (成员区.shown()) return;
  成员区.show();
  panel("联盟对局情况").hide();
  button("联盟详情按钮").setLook("selected", true);
  button("联盟对局按钮").setLook("selected", false);
}
