// How the capture screen reveals a draw.

#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "core/ui/sound.h"
#include "data/game_config.h"
#include "disciples/capture/capture_screen.h"
#include "shell/tutorial/guidance.h"

using namespace 抽卡数据;
using namespace 抽卡格;

namespace {

constexpr auto 抽出紫色特殊对话 = "很好!捉到了紫色品质灵兽!";
constexpr auto 抽出金色特殊对话 = "恭喜!竟然捉到了珍贵的金色品质灵兽!";

// The kind is tested first so that the ID of a piece of gear is never looked up among the
// disciples. A soul counts as a catch of its disciple's quality.
bool 捉到了(品质 品质_) {
  return std::ranges::any_of(
      抽卡结果, [=](const 结果& 一项) { return 一项.是灵兽() && GameConfig::get弟子元Data(一项.ID).品质 == 品质_; });
}

void 填充格(const Node& 格, const 结果& 一项) {
  const auto 品质底 = 格.child("品质底");
  // A soul is drawn with its disciple's icon and name, since its ID is a disciple's; gear passes
  // its own kind through.
  品质底.get<通用品质图显示>().初始化(一项.是灵兽() ? 通用品质图显示::弟子 : 一项.类型, 一项.ID);
  品质底.image().set(图集C::抽卡品质框图.at(一项.品质框));
  格.text("名字").set(一项.是灵兽() ? GameConfig::获取弟子元数据_名字带颜色(一项.ID)
                                    : GameConfig::获取装备_名字带颜色(一项.ID));
  格.setLook("quality", 一项.品质框);
  格.setLook("kind", 一项.类型);
}

}  // namespace

void 抽卡C::单抽动画展示() const {
  // Nothing here waits, so the draw is credited at once, unlike the ten-draw, which credits after
  // its last slot.
  抽卡结果加入背包();
  备好揭晓();
  panel("抽卡提示板").show();
  填充格(panel("单抽结果"), 抽卡结果.front());
  现身(panel("单抽结果"), 1.3f);
  揭晓完毕();
}

Routine 抽卡C::十连抽动画() {
  // Must come before the panel is shown, because putting the reveal away hides that panel.
  备好揭晓();
  panel("抽卡提示板").show();
  panel("十连抽容器").show();
  const auto 十连抽容器 = panel("十连抽容器").children();
  for (std::size_t i = 0; i < std::min(抽卡结果.size(), 十连抽容器.size()); ++i) {
    // 间隔 is read afresh for each slot, so a press on skip shortens the waits still to come. Ten
    // slots take about 5 seconds at the normal pace and 0.65 when hurried.
    co_await 间隔;
    填充格(十连抽容器.at(i), 抽卡结果.at(i));
    现身(十连抽容器.at(i), 1);
    音乐音效管理器::播放音效(音乐音效管理器::点击音效);
  }
  co_await 正常间隔;
  抽卡结果加入背包();
  揭晓完毕();
}

void 抽卡C::揭晓完毕() const {
  button("跳过抽卡动画按钮").hide();
  button("关闭抽卡结果按钮").show();
  // Gold outranks purple: a draw with both gets the gold line.
  const bool 金色 = 捉到了(品质::金色);
  panel("特殊对话展示").show(金色 || 捉到了(品质::紫色));
  text("特殊抽卡对话").set(金色 ? 抽出金色特殊对话 : 抽出紫色特殊对话);
  音乐音效管理器::播放音效(音乐音效管理器::道具音效);
}

void 抽卡C::收起抽卡结果() {
  // Skipping lasts for one reveal; the next one starts at the normal pace again.
  间隔 = 正常间隔;
  if (已建("抽卡提示板")) 收起揭晓();
}

// The reveal is built as the first draw is shown, and put away before it is filled.
void 抽卡C::备好揭晓() const {
  // Once built, the reveal was already put away by the last 收起抽卡结果, so this has work to do only
  // the first time.
  if (!已建("抽卡提示板")) 收起揭晓();
}

void 抽卡C::收起揭晓() const {
  button("跳过抽卡动画按钮").show();
  button("关闭抽卡结果按钮").hide();
  收起(panel("单抽结果"));
  std::ranges::for_each(panel("十连抽容器").children(), 收起);
  for (const auto* 面板 : {"特殊对话展示", "十连抽容器", "抽卡提示板"}) panel(面板).hide();
}

void 抽卡C::关闭抽卡方法() {
  收起抽卡结果();
  Guidance::到达步骤(23);
}
