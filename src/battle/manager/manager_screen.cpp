/*
 * Drives the lineup page: button presses arrive in 点击按钮 by name, or in an operation with a slot
 * number, and end in a redraw or a server request. 阵容ID数组 says who stands in the seven slots, and
 * 页面初始化 draws the fight tab from it again after a request succeeds. Choosing a disciple takes two
 * steps: 打开弟子选择 stores the target row and slot, then 点击使选中弟子上阵 sends the pick there, through 七星上阵
 * for the star rows. Rearranging lives in 变阵状态 and 换位序号1, which 显示模式 turns into visible buttons.
 */
#include "battle/manager/manager_screen.h"

#include "battle/lineup/disciple_detail.h"
#include "core/ui/atlas.h"
#include "core/ui/paged_list.h"
#include "core/ui/quality_icon.h"
#include "data/disciple_table.h"
#include "disciples/roster/detail_screen.h"
#include "shell/player/resources.h"
#include "shell/tutorial/guidance.h"

namespace {

using namespace 阵容数据;
using namespace 阵容请求;

// The level 点击上阵按钮 checks, by slot. Entry 5 also gates 经验位选择按钮, which needs level 15 and a
// disciple in slot 5.
constexpr 每槽位<int> 阵容位解锁等级{0, 2, 3, 5, 10, 15, 55};
constexpr 每槽位<int> 标注的解锁等级{0, 2, 3, 5, 10, 15, 100};
constexpr int 觉醒重数上限 = 3;

// 选中图 holds the lit picture at index 0 and the unlit one at index 1.
struct 弟子品级 {
  const char* 按钮图;
  图组 选中图;
  int 数据源;
  新弟子数据C::弟子指针 (*取弟子)(int 序号);
};
constexpr std::array<弟子品级, 3> 品级表{{
    {"甲按钮图", 图集C::甲选中, 3001, 新弟子数据C::根据ID获取甲弟子},
    {"乙按钮图", 图集C::乙选中, 3002, 新弟子数据C::根据ID获取乙弟子},
    {"丙按钮图", 图集C::丙选中, 3003, 新弟子数据C::根据ID获取丙弟子},
}};

// Buttons that do nothing but show or hide a panel.
const std::map<std::string, std::string> 打开的面板 = {
    {"查看气势说明按钮", "气势说明详情"},     {"查看阳七星说明按钮", "阳七星说明详情"},
    {"查看阴七星说明按钮", "阴七星说明详情"}, {"强化槽位说明", "阳七星强化说明详情"},
    {"查看经验位说明按钮", "经验位说明详情"},
};
const std::map<std::string, std::string> 关闭的面板 = {
    {"关闭气势说明详情按钮", "气势说明详情"},     {"关闭阳七星说明详情按钮", "阳七星说明详情"},
    {"关闭阴七星说明详情按钮", "阴七星说明详情"}, {"关闭阳七星强化说明详情按钮", "阳七星强化说明详情"},
    {"关闭经验位说明详情按钮", "经验位说明详情"}, {"退出弟子选择", "弟子选择"},
    {"取消解锁按钮", "阳七星解锁面板"},           {"取消解锁阴按钮", "阴七星解锁面板"},
    {"确认强化结果", "阳七星强化结果面板"},       {"关闭强化槽位", "阳七星强化面板"},
    {"取消解锁经验位按钮", "经验位功能解锁面板"}, {"取消经验位选择按钮", "经验位选择面板"},
    {"关闭经验位选择面板", "经验位选择面板"},
};

bool 有人(int 位置) { return 阵容ID数组.at(位置) > 0; }

// Empty slots count as read. The first failed read ends the loop with false, so the disciples
// behind it are not asked for.
bool 读取上阵弟子觉醒() {
  return std::ranges::all_of(阵容ID数组, [](int id) { return id < 1 || 新弟子数据C::向服务器读取弟子觉醒信息(id); });
}

}  // namespace

void 阵容管理C::created() {
  UI基类::created();
  operation("点击上阵按钮", [this](int 位置) { 点击上阵按钮(位置); });
  operation("点击换人按钮", [this](int 位置) { 打开弟子选择(阵列::出战, 位置); });
  operation("选择换位弟子", [this](int 位置) { 选择换位弟子(位置); });
  operation("确认换位弟子", [this](int 位置) { 确认换位弟子(位置); });
  operation("点击阳上阵按钮", [this](int 位置) { 点击阳上阵按钮(位置); });
  operation("点击阴上阵按钮", [this](int 位置) { 点击阴上阵按钮(位置); });
  operation("点击阳七星强化按钮", [this](int 位置) { 点击阳七星强化按钮(位置); });
  operation("经验位选择方法", [this](int 序号) { 经验位选择方法(序号); });
  // A disciple may have been awakened from its detail page.
  observe(*this, "刷新页面", [this] {
    for (int 位置 = 0; 位置 < 槽位数; ++位置) 填充阵容位(位置);
  });
}

// 切换换人模式 comes last: 页面初始化 would otherwise restore a rearrangement that was still open when the
// page was left.
void 阵容管理C::enabled() {
  UI基类::enabled();
  页面初始化();
  需要重新读取面板数据.refresh(向服务器读取阵容弟子面板数据);
  需要读取阴七星数据.refresh(向服务器读取阴七星信息);
  切换换人模式();
}

// The two maps are tested first, so a name listed there never reaches the chain below. Names that
// match nothing go on to 经验位按钮.
void 阵容管理C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (打开的面板.contains(name)) panel(打开的面板.at(name)).show();
  else if (关闭的面板.contains(name)) panel(关闭的面板.at(name)).hide();
  else if (name == "出战tab") 切换分页(阵列::出战);
  else if (name == "阳七星tab") 切换分页(阵列::阳七星);
  else if (name == "阴七星tab") 切换分页(阵列::阴七星);
  else if (name == "助阵上阵") toast("暂未解锁该功能");
  else if (name == "布阵按钮") 切换布阵模式();
  else if (name == "换人按钮") 切换换人模式();
  else if (name == "甲级按钮") 切换弟子列表(0);
  else if (name == "乙级按钮") 切换弟子列表(1);
  else if (name == "丙级按钮") 切换弟子列表(2);
  else if (name == "确认解锁按钮") 解锁阳七星();
  else if (name == "确认解锁阴按钮") 解锁阴七星();
  else if (name == "七星令强化槽位") 七星令强化();
  else if (name == "看广告强化槽位") 看广告强化();
  else 经验位按钮(name);
}

bool 阵容管理C::办成(结果 回复, const char* 无回复提示) {
  if (回复 == 结果::无回复) toast("{}", 无回复提示);
  return 回复 == 结果::成功;
}

void 阵容管理C::页面初始化() {
  需要读取上阵弟子觉醒.refresh(读取上阵弟子觉醒);
  text("T气势").set("气势:{}", 资源管理器::气势);
  button("经验位选择按钮").show(资源管理器::等级 >= 阵容位解锁等级.at(5) && 有人(5));
  for (int 位置 = 0; 位置 < 槽位数; ++位置) 填充阵容位(位置);
  切换分页(阵列::出战);
  Guidance::到达步骤(16);
  // After a swap 变阵状态 is still true, so this keeps the player rearranging but clears the chosen
  // slot.
  if (变阵状态) 切换布阵模式();
  // The yin tab appears once the last yang slot is unlocked.
  button("阴七星tab").show(阳七星ID数组.back() > 七星未解锁);
}

void 阵容管理C::填充阵容位(int 位置) const {
  const auto 第 = [位置](const char* 前缀) { return 前缀 + std::to_string(位置); };
  const auto 弟子 = 有人(位置) ? 新弟子数据C::根据唯一ID获取弟子(阵容ID数组.at(位置)) : nullptr;
  const int 觉醒 = 弟子 ? 弟子->觉醒重数 : 0;
  for (const Node& 控件 :
       std::initializer_list<Node>{button(第("换人按钮")), button(第("详情按钮")), image(第("上阵头像"))})
    控件.show(弟子 != nullptr);
  panel(第("觉醒")).show(觉醒 >= 1 && 觉醒 <= 觉醒重数上限);
  // An awakening of 2 shows marks 1 and 2 and hides mark 3; an empty slot counts as 0 and hides
  // all three.
  for (int 重 = 1; 重 <= 觉醒重数上限; ++重) panel(fmt::format("已觉醒{}_{}", 位置, 重)).show(重 <= 觉醒);
  text(第("T上阵等级")).set(弟子 ? fmt::format("等级:{}", 弟子->弟子等级) : "");

  const auto 名字 = text(第("T上阵名字"));
  const int 解锁等级 = 标注的解锁等级.at(位置);
  // At level 4, slot 3 reads 5级解锁; from level 5 on it reads 点击上阵.
  if (!弟子) return 名字.set(资源管理器::等级 < 解锁等级 ? fmt::format("{}级解锁", 解锁等级) : "点击上阵");
  名字.set(GameConfig::获取弟子元数据_名字带颜色(弟子->唯一ID));
  icon(第("上阵头像")).初始化(通用品质图显示::弟子, 弟子->唯一ID);
}

void 阵容管理C::切换分页(阵列 分页) {
  for (int i = 0; const auto* tab : {"出战tab", "阳七星tab", "阴七星tab"})
    button(tab).image().set(图集C::获取tab页选中图(i++ == static_cast<int>(分页) ? 1 : 0));
  panel("出战面板").show(分页 == 阵列::出战);
  for (const auto& [页, 名字] : {std::pair{阵列::阳七星, "阳七星面板"}, {阵列::阴七星, "阴七星面板"}}) {
    if (分页 == 页) panel(名字).show();
    else 收起面板(名字);
  }
  if (分页 == 阵列::阳七星) 阳七星页面初始化();
  if (分页 == 阵列::阴七星) 阴七星页面初始化();
}

// The checks run from the level to the slot before, then to the slot itself: an empty one opens
// the chooser, a taken one shows its disciple's details. Slot 0 has no slot before it to check.
void 阵容管理C::点击上阵按钮(int 位置) {
  if (资源管理器::等级 < 阵容位解锁等级.at(位置)) return toast("阵容位未解锁");
  if (位置 > 0 && !有人(位置 - 1)) return toast("训练师,上一个出战位置必须有灵兽");
  if (!有人(位置)) return 打开弟子选择(阵列::出战, 位置);
  const auto 通用弟子详情页面 = panel("通用弟子详情页面");
  通用弟子详情页面.get<通用弟子详情C>().初始化(阵容ID数组.at(位置));
  通用弟子详情页面.show();
}

void 阵容管理C::切换换人模式() {
  变阵状态 = false;
  换位序号1 = -1;
  显示模式();
}

void 阵容管理C::切换布阵模式() {
  变阵状态 = true;
  换位序号1 = -1;
  显示模式();
}

void 阵容管理C::显示模式() const {
  const bool 已选 = 换位序号1 >= 0;
  button("布阵按钮").show(!变阵状态);
  button("换人按钮").show(变阵状态);
  panel("换人按钮组").show(!变阵状态);
  panel("布阵选择按钮组").show(变阵状态);
  // The group of swap buttons is built the first time a beast is chosen to swap.
  if (已选) panel("布阵换位按钮组").show();
  else 收起面板("布阵换位按钮组");
  for (int 位置 = 0; 位置 < 槽位数; ++位置) {
    const bool 选中 = 位置 == 换位序号1;
    const auto 选择 = button(fmt::format("选择换位按钮{}", 位置));
    选择.show(已选 ? 选中 : 有人(位置));
    选择.image().set(图集C::转为选中(选中 ? 0 : 1));
    // With slots 0 to 3 taken and 2 chosen, the swap buttons 0, 1 and 3 show, and only slot 2
    // keeps its select button. Without a choice the swap buttons are left alone, as their group
    // may not be built yet.
    if (已选) button(fmt::format("布阵换位按钮{}", 位置)).show(!选中 && 有人(位置));
  }
}

void 阵容管理C::选择换位弟子(int 位置) {
  // Pressing the chosen slot again drops the choice.
  换位序号1 = 位置 == 换位序号1 ? -1 : 位置;
  显示模式();
}

void 阵容管理C::确认换位弟子(int 位置) {
  if (位置 == 换位序号1) return toast("换位错误");
  if (办成(向服务器发送阵容换位(换位序号1, 位置), "阵容换位失败!")) 页面初始化();
}

void 阵容管理C::打开弟子选择(阵列 目标, int 位置) {
  上阵目标 = 目标;
  当前上阵pos = 位置;
  panel("弟子选择").show();
  切换弟子列表(0);
}

void 阵容管理C::切换弟子列表(int 甲乙) {
  // exchange stores the new tier and hands back the old one, so pressing the tier already in view
  // changes nothing.
  if (std::exchange(查看列表甲乙, 甲乙) == 甲乙) return;
  list("弟子列表").切换数据源(品级表.at(甲乙).数据源);
  for (int i = 0; const auto& 品级 : 品级表) image(品级.按钮图).set(品级.选中图.at(i++ == 甲乙 ? 0 : 1));
}

void 阵容管理C::操作数据源单行(int ID, int 操作序号) {
  const auto 弟子 = 品级表.at(查看列表甲乙).取弟子(ID);
  if (!弟子) return;
  if (操作序号 == 0) 点击使选中弟子上阵(*弟子);
  else 弟子详情C::查看(弟子);
}

void 阵容管理C::点击使选中弟子上阵(const 弟子newData& 上阵弟子_) {
  if (上阵弟子_.已上阵()) return toast("该灵兽已在阵上");
  if (上阵目标 != 阵列::出战) return 七星上阵(上阵弟子_.唯一ID);
  if (!办成(向服务器发送上阵弟子(上阵弟子_.唯一ID, 当前上阵pos, /*接受互换=*/false), "上阵灵兽失败!")) return;
  // Must be set before 页面初始化, whose refresh then reads the awakening of the newcomer too.
  需要读取上阵弟子觉醒 = true;
  panel("弟子选择").hide();
  页面初始化();
}
