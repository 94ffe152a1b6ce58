/*
 * Opens each listed older screen twice and checks both times that the named dialogs inside it are
 * still unbuilt. The table at the end supplies one case per screen. The fixture puts one record
 * into the static art store, and the test body adds one piece of equipment before opening. The
 * screen is looked up among the manager's open screens, searched through its built nodes, then
 * hidden so that the next pass opens it again.
 */
#include "core/ui/ui_manager.h"
#include "equipment/arts/art_store.h"
#include "firstgen/equipment/equipment_manager.h"
#include "support/game_test.h"

namespace {

// The dialogs that the older screens keep unbuilt until a player first opens one.
struct Deferred {
  const char* screen;
  // Must not be null, since its first character is read to choose the OpenUI call; an empty text
  // opens the screen without an argument.
  const char* info;
  std::vector<std::string> parts;
};

// GoogleTest finds this by argument-dependent lookup and prints the screen's name in a failure,
// where the case's own name is just its index.
void PrintTo(const Deferred& deferred, std::ostream* out) { *out << deferred.screen; }

class DeferredParts : public GameTest, public testing::WithParamInterface<Deferred> {
 protected:
  DeferredParts() {
    装备管理器::清空();
    武功数据C::拥有武功List.clear();
    auto 武功 = std::make_shared<武功运行Data>();
    武功->Id = 1;
    武功->唯一ID = 9;
    武功数据C::拥有武功List.push_back(std::move(武功));
  }
  // The stores are static and outlive the fixture, so the item and the art would otherwise reach
  // the next test.
  ~DeferredParts() override {
    装备管理器::清空();
    武功数据C::拥有武功List.clear();
  }

  // Depth-first search that stops at the first match. The name of the starting node itself is not
  // compared.
  static bool built(const engine::Node& below, const std::string& name) {
    for (const auto& child : below.childrenBuiltSoFar()) {
      if (child.name() == name || built(child, name)) return true;
    }
    return false;
  }
};

TEST_P(DeferredParts, AreNotBuiltByOpeningTheScreenNorByOpeningItAgain) {
  const auto& [screen, info, parts] = GetParam();
  装备管理器::add装备(1020000);
  for (int opening = 0; opening < 2; ++opening) {
    if (*info) UIManager::instance->OpenUI(screen, info);
    else UIManager::instance->OpenUI(screen);
    finger.settle();
    const auto root = UIManager::instance->UI已打开字典.at(screen);
    EXPECT_TRUE(root.shown());
    // A misspelt part name would also count as not built; this at least shows that something under
    // the root is still pending.
    EXPECT_TRUE(root.partsWaiting());
    for (const auto& part : parts) EXPECT_FALSE(built(root, part)) << part;
    root.hide();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DeferredParts,
    testing::Values(
        Deferred{"寻访UI",
                 "",
                 {"IMG_奖励乙丙父物体", "IMG_奖励甲乙丙父物体", "IMG_奖励甲乙父物体", "IMG_寻侠魂魄弹出框",
                  "IMG_活动魂魄详情父物体", "IMG_活动天赋武功父物体"}},
        Deferred{"弟子UI",
                 "",
                 {"IMG_弟子详情父物体", "IMG_弟子魂魄详情父物体", "IMG_招募魂魄弹出框", "IMG_弟子天赋武功父物体",
                  "IMG_培养父物体", "自动培养obj", "自动培养进行obj", "结束自动培养obj", "VSCR_修炼", "VSCR_突破",
                  "VSCR_易筋", "VSCR_岚誉", "VSCR_招募", "VSCR_共修"}},
        Deferred{"培养UI", "2002", {"自动培养obj", "自动培养进行obj", "结束自动培养obj"}},
        Deferred{"阵容UI", "", {"阵容选择obj"}}, Deferred{"精炼UI", "1", {"材料库存obj", "精炼升级obj"}},
        Deferred{"龙脉UI", "", {"探宝obj", "今日得宝", "宝藏Obj"}}, Deferred{"下山UI", "", {"IMG_获得游历页面"}},
        Deferred{"香香商店UI", "", {"积分转盘页面", "香香兑换页面", "道具信息页面"}},
        Deferred{"香香UI", "", {"积分转盘"}}, Deferred{"升级奖励UI", "", {"奖励预览页面"}},
        Deferred{"轻功UI", "", {"轻功obj"}}, Deferred{"桃谷六仙UI", "", {"IMG_兑换仙缘"}},
        Deferred{"遁甲符UI", "", {"星宿阵obj", "递上拜帖提示", "谋定后动提示", "一键拜帖提示", "一键破阵提示"}},
        Deferred{"遁甲阵UI", "", {"星宿阵obj"}}, Deferred{"血战UI", "", {"血战战斗页obj", "通关obj", "失败obj"}},
        Deferred{"闯江湖C", "", {"战斗结果页面"}},
        Deferred{"旧版包裹UI", "", {"VSCR_包裹盒子", "VSCR_包裹材料", "VSCR_包裹全部", "VSCR_药匣"}},
        Deferred{"商店UI", "", {"IMG_购买成功窗口"}}, Deferred{"许愿UI", "", {"获得obj"}},
        Deferred{"续命UI", "", {"投掷结果显示"}}, Deferred{"翻牌子UI", "", {"奖励父物体"}},
        Deferred{"易筋UI", "2002", {"招式修炼obj", "一键修炼面板"}},
        Deferred{"武功UI", "", {"IMG_分解提示", "IMG_分解结果"}},
        Deferred{"武功秘诀UI", "9", {"IMG_武功秘诀页", "IMG_回收"}}, Deferred{"秘诀合成UI", "", {"IMG_合成提示"}},
        Deferred{"装备UI", "", {"熔炼提示obj", "熔炼结果obj"}}, Deferred{"打造UI", "1", {"强化obj"}},
        Deferred{"合成UI", "", {"合成后窗口obj"}}, Deferred{"旧阵容UI", "", {"IMG_阵容弟子列表"}},
        Deferred{"阵容弟子详情UI", "1000", {"缘分obj"}}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
