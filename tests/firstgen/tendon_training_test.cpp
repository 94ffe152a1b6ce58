#include "firstgen/disciples/tendon_training.h"

#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "firstgen/disciples/old_rules.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 弟子Model;

class TendonTraining : public GameTest {
 protected:
  TendonTraining() {
    弟子List.clear();
    弟子魂魄List.clear();
    Clear易筋添加道具();
    弟子管理器::寻访弟子方法(所有弟子魂魄Config::get弟子魂魄data(2002));
    d = getId获取当前已有弟子(2002);
  }
  弟子Ptr d;
};

// Experience raises a stage layer by layer; each layer adds its stat and the tendon gain.
TEST_F(TendonTraining, ExperienceRaisesTheLayers) {
  struct Case {
    int 经验;
    int 层, 进度;
    float 血, 攻;
  };
  for (const auto& [经验, 层, 进度, 血, 攻] : {Case{400, 1, 50, 135, 135}, Case{1000, 2, 275, 135, 137}}) {
    d->弟子易筋数据 = 易筋Config::初始化弟子易筋数据();
    d->Hp总 = 130;
    d->Atk总 = 135;
    d->hp易筋 = d->atk易筋 = 0;
    弟子管理器::易筋修炼弟子(2002, 0, 经验);
    const auto& stage = d->弟子易筋数据.at(0);
    EXPECT_EQ(std::tuple(stage.Now易筋等级, stage.Now_修炼进度), std::tuple(层, 进度)) << 经验;
    EXPECT_EQ(std::tuple(d->Hp总, d->Atk总), std::tuple(血, 攻)) << 经验;
    EXPECT_EQ(d->hp易筋, 5);
  }
  EXPECT_EQ(弟子管理器::返回弟子易筋满级经验(d->弟子易筋数据.at(3)), 3500);
}

// A completed stage reports its number, so that the next one can unlock, and takes no more.
TEST_F(TendonTraining, ACompletedStageUnlocksTheNextAndTakesNoMore) {
  auto& next = d->弟子易筋数据.at(1);
  next.是否满足条件 = {false, true, true};
  弟子管理器::易筋修炼弟子(2002, 0, 3600);
  const auto& first = d->弟子易筋数据.at(0);
  EXPECT_EQ(first.易筋修炼情况, 易筋满足枚举::已修炼完成);
  EXPECT_EQ(std::tuple(d->hp易筋, d->atk易筋, d->def易筋, d->neili易筋), std::tuple(6, 7, 6, 8));
  EXPECT_EQ(next.易筋修炼情况, 易筋满足枚举::领悟);
  const auto before = std::tuple(first.Now_修炼进度, d->Hp总);
  弟子管理器::易筋修炼弟子(2002, 0, 900);
  EXPECT_EQ(std::tuple(first.Now_修炼进度, d->Hp总), before);
}

TEST_F(TendonTraining, ItemsPutAsideAndTheirPrice) {
  Add易筋添加道具(1001, 2);
  Add易筋添加道具(1001, 1);
  Add易筋添加道具(7, 4);  // No such item: it weighs nothing.
  EXPECT_EQ(get易筋道具经验加成(), 15);
  del易筋添加道具(1001, 3);
  EXPECT_EQ(getId易筋添加某道具(1001).总数量, 0);
  资源管理器::银两 = 99999;
  EXPECT_FALSE(弟子管理器::返回易筋修炼_银两是否满足(1001, 10));
  资源管理器::银两 = 100000;
  EXPECT_TRUE(弟子管理器::返回易筋修炼_银两是否满足(1001, 10));
  EXPECT_EQ(资源管理器::银两, 100000);
}

// The screen: an unlocked stage trains with a row's items; completed, its panel closes and training does nothing.
TEST_F(TendonTraining, TheScreenTrainsAStageAndClosesItsPanelWhenComplete) {
  auto& stage = d->弟子易筋数据.at(0);
  stage.易筋修炼情况 = 易筋满足枚举::领悟;
  stage.Now易筋等级 = 7;
  资源管理器::银两 = 1'000'000;
  UIManager::instance->OpenUI("易筋UI", "2002");
  finger.settle();
  EXPECT_EQ(finger.find("TEXT_易筋状态").text, "修炼");
  finger.tap("BTN_打开易筋修炼");
  EXPECT_EQ(finger.find("TEXT_易筋招式条件").text, "修炼满进度可增加基础内力4点");
  EXPECT_EQ(finger.find("TEXT_修炼进度").text, "0/525");
  for (int i = 0; i < 105; ++i) notify("监听添加易筋道具", 1001);
  finger.settle();
  EXPECT_EQ(get易筋道具经验加成(), 525);
  EXPECT_EQ(finger.find("TEXT_易筋招式层次").text, "层次:8");
  notify("监听添加易筋道具", 1001);  // At the last layer nothing more goes in.
  EXPECT_EQ(get易筋道具经验加成(), 525);
  finger.tap("BTN_易筋修炼");
  EXPECT_EQ(stage.易筋修炼情况, 易筋满足枚举::已修炼完成);
  EXPECT_TRUE(finger.findAll("TEXT_易筋招式条件").empty());
  EXPECT_FALSE(finger.findAll("IMG_修炼完成").empty());
  EXPECT_EQ(finger.find("一级属性Grid/行#3/格/值").text, "+4");
  EXPECT_EQ(资源管理器::银两, 1'000'000);
}

// The batch panel names the pills whose stock it shows, and starts from the items already put aside.
TEST_F(TendonTraining, TheBatchPanelShowsWhatIsOwnedAndPutAside) {
  d->弟子易筋数据.at(0).易筋修炼情况 = 易筋满足枚举::领悟;
  资源管理器::银两 = 1'000'000;
  UIManager::instance->OpenUI("易筋UI", "2002");
  finger.settle();
  finger.tap("BTN_打开易筋修炼");
  for (int i = 0; i < 2; ++i) notify("监听添加易筋道具", 1001);
  finger.tap("批量放入");
  EXPECT_EQ(finger.find("TEXT_拥有数量").text, "拥有培养丹:0");
  EXPECT_EQ(finger.find("TEXT_物品数量").text, "2");
}

}  // namespace
