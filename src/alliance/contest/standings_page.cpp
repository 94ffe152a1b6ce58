// The lists of the contest page: backing an alliance for the title, this week's boards and the stage's battles.
#include "alliance/alliance_store.h"
#include "alliance/hall/alliance_screen.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "core/util/scene_tools.h"
#include "data/disciple_table.h"
#include "engine/markup.h"
#include "lists/events/alliance_guess_source.h"

namespace {

// A tab's position is also the value of 上次查看排行榜 and the index of its data source, so both arrays
// must keep the same order.
constexpr const char* 榜单tab[] = {"联盟榜tab", "个人榜tab", "新秀榜tab"};
constexpr int 榜单数据源[] = {8004, 8005, 8006};

// The buttons that only hide a panel of the lists.
const std::map<std::string, std::string> 列表关闭{
    {"退出预测冠军按钮", "预测冠军列表"}, {"关闭确认预测按钮", "确认预测面板"}, {"关闭支持联盟详情", "支持联盟详情"},
    {"关闭排行榜页面", "排行榜页面"},     {"关闭战报列表", "战报列表"},
};

}  // namespace

// Binds the buttons inside list rows, which report the row's position and not a name.
void 联盟C::观察紫禁之巅列表() {
  observe(*this, "支持按钮", [this](int 序号) { 支持按钮(序号); });
  observe(*this, "详情按钮", [this](int 序号) { 详情按钮(序号); });
  observe(*this, "战斗回放", [this](int 序号) { 战斗回放(序号); });
}

// Returns false for a name it does not know, so that 点击紫禁之巅页面按钮 can try its own.
bool 联盟C::点击紫禁之巅列表按钮(const std::string& name) {
  if (列表关闭.contains(name)) {
    panel(列表关闭.at(name)).hide();
  } else if (name == "预测冠军按钮") {
    查看预测冠军方法();
  } else if (name == "确认预测按钮") {
    确认预测方法();
  } else if (name == "查看排行榜按钮") {
    初始化本周排行榜页面();
  } else if (const auto tab = std::ranges::find(榜单tab, name); tab != std::end(榜单tab)) {
    切换排行榜(static_cast<int>(tab - std::begin(榜单tab)));
  } else if (name == "查看战报按钮") {
    查看战报方法();
  } else {
    return false;
  }
  return true;
}

void 联盟C::查看预测冠军方法() {
  if (!联盟Data::已经读取过竞猜联盟列表) GameMainData::联盟竞猜列表初始化数据();
  panel("预测冠军列表").show();
  list("预测联盟列表").刷新页面();
}

// Only remembers the row and the alliance ID and asks for confirmation. Nothing is sent before
// 确认预测方法, whose request uses both fields.
void 联盟C::支持按钮(int 序号) {
  if (联盟Data::竞猜联盟ID > 0) return toast("已有支持的联盟");
  预测联盟序号 = 序号;
  预测的联盟id = GameMainData::行<联盟16强数据>(序号)->联盟ID;
  text("T确认预测联盟").set(engine::literal(GameMainData::行<联盟16强数据>(序号)->联盟名字));
  panel("确认预测面板").show();
}

// The panel closes either way. After a failure 竞猜联盟ID is unchanged, so the player can choose
// again.
void 联盟C::确认预测方法() {
  if (预测冠军接口()) list("预测联盟列表").刷新页面();
  panel("确认预测面板").hide();
}

void 联盟C::详情按钮(int 序号) {
  查看支持联盟详情ID = GameMainData::行<联盟16强数据>(序号)->联盟ID;
  // Members are kept by alliance ID, so an alliance that was read once is not asked for again.
  if (!联盟Data::支持联盟成员详情Dic.contains(查看支持联盟详情ID)) 获取支持联盟成员信息接口();
  初始化支持联盟成员详情();
}

void 联盟C::初始化支持联盟成员详情() {
  panel("支持联盟详情").show();
  const auto 父物体 = panel("支持联盟人员父物体");
  // Cleared before the lookup, so that after a failed read the panel is empty and does not show
  // the members of the alliance viewed before.
  UITool::清空子物体(父物体);
  const auto& 详情 = 联盟Data::支持联盟成员详情Dic;
  if (!详情.contains(查看支持联盟详情ID)) return;
  const auto 模板 = node().descendant("支持成员模板");
  for (const auto& 成员 : 详情.at(查看支持联盟详情ID)) {
    std::string 阵容;
    // Places of 0 or less hold no disciple and are left out: 12, 0, 7 gives two names.
    for (const int 弟子 : 成员.阵容ary)
      if (弟子 > 0) 阵容 += GameConfig::获取弟子元数据_名字带颜色(弟子) + " ";
    const auto 行 = 模板.clone(父物体);
    行.text("联盟名字").set(engine::literal(成员.成员name));
    行.text("等级").set(成员.等级);
    行.text("阵容详情").set(阵容);
    行.show();
  }
}

void 联盟C::初始化本周排行榜页面() {
  // Marked read only once the boards came, so that a read that failed is made again at the next press.
  if (!读取过排行榜数据) 读取过排行榜数据 = 查询紫禁之巅排行榜接口();
  panel("排行榜页面").show();
  for (int 榜 = 0; 榜 < 3; ++榜) button(榜单tab[榜]).setLook("selected", 榜 == 0);
  list("联盟列表").切换数据源(榜单数据源[0]);
  panel("联盟排名列表").show();
  // Must match the board selected above, because 切换排行榜 ignores a press on the board recorded here.
  上次查看排行榜 = 0;
}

// Switches only the data source. All three boards came with one read, so no request is made.
void 联盟C::切换排行榜(int 榜) {
  if (榜 == 上次查看排行榜) return;
  for (int 其他 = 0; 其他 < 3; ++其他) button(榜单tab[其他]).setLook("selected", 其他 == 榜);
  上次查看排行榜 = 榜;
  list("联盟列表").切换数据源(榜单数据源[榜]);
}

// Unlike the boards, the battles are read at every press, and a failed read leaves the panel as it
// was.
void 联盟C::查看战报方法() {
  if (!向服务器读取本阶段战斗数据()) return;
  text("T剩余血量").set("剩余血量:{}%", 剩余血量百分比);
  // Any health left means the player goes on: 1% shows 成功晋级下一轮, 0% shows 淘汰.
  text("T晋级结果").set(剩余血量百分比 >= 1 ? "成功晋级下一轮" : "淘汰");
  panel("战报列表").show();
  list("战报记录列表").刷新页面_刷新翻页();
}
