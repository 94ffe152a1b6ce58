/*
 * Shows the selected disciple's fame and walks the player through its next step. Filling the page
 * fetches the fame if the record lacks it, then 初始化页面属性 draws everything from the record, the step
 * table and the stock. An upgrade takes two presses: 升级方法 checks the materials and opens the
 * prompt, and 确认升级方法 sends the request and redraws.
 */
#include "disciples/fame/fame_screen.h"

#include <algorithm>

#include "core/ui/quality_icon.h"
#include "core/util/scene_tools.h"
#include "data/item_table.h"
#include "disciples/fame/fame_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

using namespace 声望数据;

namespace {

bool 持有(int 灵珠) { return 背包config::获取道具数量(灵珠) > 0; }

bool 验证灵珠是否满足(const 声望配置& 配置) { return std::ranges::all_of(配置.所需灵珠, 持有); }
bool 验证声望是否满足(const 声望配置& 配置) { return 背包config::获取道具数量(灵气) >= 配置.所需声望; }
bool 验证银两是否满足(const 声望配置& 配置) { return 资源管理器::银两 >= 配置.所需银两; }
bool 验证魂魄是否满足(const 声望配置& 配置, int 弟子ID) {
  return 新弟子数据C::查询弟子魂魄数量byID(弟子ID) >= 配置.所需魂魄;
}

void 填充灵珠行(const Node& 行, int 灵珠) {
  行.child(0).text().set(GameConfig::获取道具名字带颜色(灵珠));
  // Columns 1 to 4 take the pearl's four stats in table order; column 0 is the name and column 5
  // the stock.
  for (int 列 = 1; const int 数值 : 灵珠属性配置表.at(灵珠)) 行.child(列++).text().set(数值);
  行.child(5).text().set(背包config::获取道具数量(灵珠));
  行.child("灵珠图").get<通用品质图显示>().初始化(通用品质图显示::道具, 灵珠);
}

}  // namespace

void 弟子声望C::数据填充() {
  // The flag is set only by a successful read, so a failed one is tried again at the next fill.
  // The page is then drawn from the values the record holds.
  if (!弟子_->读取过声望信息) 获取弟子声望信息接口(*弟子_);
  执行填充(*弟子_);
  初始化页面属性();
}

void 弟子声望C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "升级按钮") 升级方法();
  else if (name == "确认升级按钮") 确认升级方法();
  else if (name == "取消升级按钮") panel("升级确认提示").hide();
  else if (name == "查看说明按钮") panel("说明详情").show();
  else if (name == "关闭说明按钮") panel("说明详情").hide();
}

void 弟子声望C::初始化页面属性() const {
  const int 星 = 弟子_->声望星级, 级 = 弟子_->声望等级;
  显示四项("当前", {弟子_->声望攻, 弟子_->声望防, 弟子_->声望血, 弟子_->声望内});
  text("T声望等级").set("{}星{}级", 星, 级);
  text("T库存灵气").set(背包config::获取道具数量(灵气));
  panel("星级").setLook("lit", 星);
  panel("等级刻度").setLook("lit", 级);

  const bool 满级 = 星 >= 最高星级;
  panel("升级信息面板").show(!满级);
  text("T满级提示").set(满级 ? "声望星级已达到最高星级" : "");
  // The top star has no row in the step table, so whatever looks up the next step must stay below
  // this return.
  if (满级) return;

  // A step from level 9 goes to the next star at level 0: 3星9级 leads to 4星0级, while 3星4级 leads to
  // 3星5级.
  const bool 升星 = 级 >= 升星等级;
  text("T声望下一等级").set("{}星{}级", 升星 ? 星 + 1 : 星, 升星 ? 0 : 级 + 1);
  text("T升级文字").set(升星 ? "升星" : "升级");
  显示下次额外();
  显示所需物品();
}

void 弟子声望C::显示下次额外() const {
  const int 星 = 弟子_->声望星级;
  const bool 前半 = 弟子_->声望等级 <= 半星等级;
  // The bonus sits on the row where the granting step starts. At 3星 with level 4 or less that is
  // row 34, reached as level 5; from level 5 on it is row 39, reached as 4星.
  const auto& 配置 = 所需灵珠配置表.at(星 * 10 + (前半 ? 半星等级 : 升星等级));
  text("T下一次额外").set(前半 ? "升到5级额外增加" : fmt::format("升到{}星额外增加", 星 + 1));
  显示四项("额外", {配置.增加攻, 配置.增加防, 配置.增加血, 配置.增加内});
}

void 弟子声望C::显示所需物品() const {
  const auto 父物体 = panel("所需物品父物体");
  const auto 添加行 = [&](const char* 预制体, bool 足够) {
    const auto 行 = GameTools::AddChild(父物体, panel(预制体));
    行.setLook("lacking", !足够);
    行.show();
    return 行;
  };
  const auto 添加其他 = [&](const std::string& 名字, int 数量, bool 足够) {
    const auto 行 = 添加行("其他预制体", 足够);
    行.child(0).text().set(名字);
    行.child(1).text().set(数量);
  };

  const auto& 配置 = 当前配置(*弟子_);
  // The rows of the previous step are cleared first, or they would pile up at each redraw.
  UITool::清空子物体(父物体);
  for (const int 灵珠 : 配置.所需灵珠) 填充灵珠行(添加行("灵珠预制体", 持有(灵珠)), 灵珠);
  添加其他("灵气:", 配置.所需声望, 验证声望是否满足(配置));
  添加其他("碧玉:", 配置.所需银两, 验证银两是否满足(配置));
  if (配置.所需魂魄 > 0) 添加其他(弟子_->弟子名字() + "魂魄:", 配置.所需魂魄, 验证魂魄是否满足(配置, 弟子_->唯一ID));
}

// The prefix and the stat make the label's name, such as 当前攻, so the values must come in the order
// 攻, 防, 血, 内.
void 弟子声望C::显示四项(const std::string& 前缀, const std::array<int, 4>& 攻防血内) const {
  for (int i = 0; const auto* 属性 : {"攻", "防", "血", "内"}) text(前缀 + 属性).set(攻防血内.at(i++));
}

void 弟子声望C::升级方法() const {
  const auto& 配置 = 当前配置(*弟子_);
  if (!验证灵珠是否满足(配置)) return toast("升级所需灵珠不足");
  if (!验证声望是否满足(配置)) return toast("升级所需灵气不足");
  if (!验证银两是否满足(配置)) return toast("升级所需碧玉不足");
  // The souls of a step within a star are left to the server to check.
  if (弟子_->声望等级 == 升星等级 && !验证魂魄是否满足(配置, 弟子_->唯一ID)) return toast("升星所需灵兽魂魄不足");
  panel("升级确认提示").show();
}

void 弟子声望C::确认升级方法() const {
  // On failure the prompt stays open and the page keeps its values; the request itself has shown
  // the message.
  if (!升级弟子声望接口(*弟子_)) return;
  panel("升级确认提示").hide();
  初始化页面属性();
}
