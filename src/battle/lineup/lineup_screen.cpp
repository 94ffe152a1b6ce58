/*
 * Runs the lineup screen: the six places, the disciple shown in detail, the list for choosing one
 * and the page for rearranging them. 显示弟子详情 sets the slot and disciple that the buttons and gear
 * handlers then work on. A join takes two steps: an entry point stores the target slot and opens
 * the list, and the row chosen there sends the request. After an accepted change the places are
 * painted again from the lineup store.
 */
#include "battle/lineup/lineup_screen.h"

#include "battle/lineup/arrangement.h"
#include "battle/lineup/bond_lines.h"
#include "core/net/gateway.h"
#include "core/ui/atlas.h"
#include "core/ui/paged_list.h"
#include "core/ui/quality_icon.h"
#include "data/pictures.h"
#include "disciples/breakthrough/breakthrough_screen.h"
#include "disciples/meridians/meridian_screen.h"
#include "disciples/roster/detail_screen.h"
#include "shell/player/resources.h"
#include "shell/tutorial/guidance.h"

namespace {

using namespace 阵容请求;
using 阵容数据::阵容ID数组;

// By how many disciples already stand in the lineup.
constexpr std::array<int, 出战位数> 阵容位解锁等级{0, 2, 3, 5, 10, 15};

// One view of the choice list. 数据源 feeds the visible rows and 列表 is where a chosen id is looked
// up, so both must describe the same disciples.
struct 弟子视图 {
  const char* 按钮;
  const char* 数量文本;
  int 数据源;
  const 新弟子数据C::弟子组* 列表;
};
// Holds the addresses of the store's groups, so sizes and members are read as they are at the time
// of use.
const std::array<弟子视图, 4> 弟子视图表{{
    {"查看全部", "T弟子数量", 3007, &新弟子数据C::弟子列表},
    {"查看甲", "T甲弟子数量", 3001, &新弟子数据C::甲弟子列表},
    {"查看乙", "T乙弟子数量", 3002, &新弟子数据C::乙弟子列表},
    {"查看丙", "T丙弟子数量", 3003, &新弟子数据C::丙弟子列表},
}};

}  // namespace

void 新阵容C::created() {
  阵容位页面::created();
  instance = this;
  operation("上阵方法", [this](int 序号) { 上阵方法(序号); });
  operation("点击上阵", [this](int 位置) { 点击上阵(位置); });
  operation("查看弟子详情", [this](int 位置) { 查看弟子详情(位置); });
  operation("切换弟子列表", [this](int 视图) { 切换弟子列表(视图); });
  // What was opened over the lineup may have made the disciple stronger.
  observe(*this, "刷新页面", [this] {
    if (!查看弟子_ || !阵容数据::需要重新读取面板数据) return;
    阵容数据::需要重新读取面板数据.refresh(阵容数据::向服务器读取阵容弟子面板数据);
    // The slot is looked up again by the disciple's id, since the stored one may no longer be
    // right.
    显示弟子详情(阵容数据::获取弟子阵容位置(查看弟子_->唯一ID));
  });
  绑定穿戴操作();
  绑定七星操作();
}

void 新阵容C::数据填充() {
  阵容数据::需要重新读取面板数据.refresh(阵容数据::向服务器读取阵容弟子面板数据);
  // Makes a choice from the list join the ordinary lineup and not 阳七星.
  阳state = false;
  初始化阵容位显示();
  for (const int 步骤 : {1, 16, 25, 38}) Guidance::到达步骤(步骤);
  if (Guidance::已到第二段等级()) Guidance::到达步骤(33);
}

void 新阵容C::点击按钮(Button btn) {
  阵容位页面::点击按钮(btn);
  const auto name = btn.name();
  if (name == "退出弟子选择") panel("弟子选择").hide();
  else if (name == "装备武功按钮") 切换穿戴页(false);
  else if (name == "真气按钮") 切换穿戴页(true);
  else if (name == "布阵") 开启布阵页面();
  else if (name == "确定布阵") 确认布阵方法();
  else if (name == "取消布阵") panel("布阵页面").hide();
  else if (!七星按钮(name) && 查看弟子_) 弟子按钮(name);
}

void 新阵容C::弟子按钮(const std::string& name) {
  if (name == "换人按钮") {
    换人方法(弟子所在位置);
  } else if (name == "下阵按钮") {
    下阵方法(弟子所在位置);
  } else if (name == "缘分详情") {
    缘分行::查看缘分详情(*this, 查看弟子_->唯一ID, 查看弟子_->弟子名字_无颜色() + "的羁绊", 查看弟子_->缘分激活);
  } else if (name == "天性按钮") {
    弟子突破C::打开(弟子突破C::已拥有, 查看弟子_->唯一ID);
  } else if (name == "经脉按钮") {
    panel("弟子经脉").get<弟子经脉C>().打开(查看弟子_->唯一ID);
  }
}

// Fills the icon or hides it, and returns which.
bool 新阵容C::显示图标(const std::string& 图标, int 类型, int id, bool 显示) const {
  icon(图标).node().show(显示);
  if (显示) icon(图标).初始化(类型, id);
  return 显示;
}

void 新阵容C::初始化阵容位显示() {
  // Becomes the first occupied slot: with slots 1 and 4 filled it is 1. In an empty lineup it
  // stays 不在阵中, and 显示弟子详情 then clears the detail area.
  int 首位 = 阵容数据::不在阵中;
  for (int 位置 = 0; 位置 < 出战位数; ++位置) {
    const int id = 阵容ID数组.at(位置);
    const bool 有人 = 显示图标(fmt::format("阵容品质图{}", 位置), 通用品质图显示::弟子, id, id > 0);
    button(fmt::format("上阵按钮{}", 位置)).show(!有人);
    if (有人 && 首位 == 阵容数据::不在阵中) 首位 = 位置;
  }
  显示弟子详情(首位);
}

void 新阵容C::查看弟子详情(int 位置) {
  if (阵容ID数组.at(位置) > 0) 显示弟子详情(位置);
}

// The slot is stored first because 在阵容中() depends on it; only when that holds is the lineup array
// indexed. All later clicks act on the two fields set here.
void 新阵容C::显示弟子详情(int 位置) {
  弟子所在位置 = 位置;
  查看弟子_ = 在阵容中() ? 新弟子数据C::根据唯一ID获取弟子(阵容ID数组.at(位置)) : nullptr;
  node().setLook("current", 位置);
  for (const Node& 控件 : std::initializer_list<Node>{panel("名字背景区"), panel("经验区域"), image("弟子图"),
                                                      button("换人按钮"), button("下阵按钮")})
    控件.show(查看弟子_ != nullptr);
  // Lights as many stars as 突破数. With 3, the tests for i = 0, 1 and 2 pass and the fourth star
  // stays hidden; without a disciple all are hidden.
  for (int i = 0; const auto& 星位 : panel("星父物体").children())
    星位.child(0).show(查看弟子_ && i++ < 查看弟子_->突破数);

  if (查看弟子_) 填充弟子();
  else 清空弟子();
  // Runs for an empty slot too, so that the last disciple's gear does not stay on the screen.
  查看装备仙法页面();
}

void 新阵容C::填充弟子() {
  const auto& 弟子 = *查看弟子_;
  // Comes before the fill because the bond names below are painted from 缘分激活.
  新弟子数据C::向服务器读取弟子缘分激活情况(弟子.唯一ID);
  执行填充(弟子);
  panel("名字背景区").image().set(图集C::品质框图.at(弟子.品质()));
  text("弟子名字").set(弟子.弟子名字_无颜色());
  image("弟子图").set(GameConfig::get弟子图(弟子.唯一ID));
  image("经验条").setFill(弟子.弟子经验值 / 弟子.max经验());
  text("T天性").set(弟子.突破数);
  text("T经脉").set(弟子.已经激活大经脉num);
  缘分行::填充加粗名字(*this, 弟子.唯一ID, 弟子.缘分激活);
}

void 新阵容C::清空弟子() {
  for (const std::string 属性 : {"血量", "攻击", "防御", "内力", "暴击", "破招", "命中", "防暴", "格挡", "闪避"})
    text("面板" + 属性).set(0);
  for (const auto* 名字 : {"弟子名字", "T天性", "T经脉"}) text(名字).set("");
  // No disciple has the id 0, so this empties the six names.
  缘分行::填充加粗名字(*this, 0, {});
}

void 新阵容C::点击上阵(int 位置) const {
  if (资源管理器::等级 < 阵容位解锁等级.at(位置)) toast("等级不足，阵容位尚未解锁");
}

void 新阵容C::上阵方法(int 序号) {
  // The level depends on how many already stand, not on the place clicked: with three standing,
  // the fourth needs level 5. The minimum keeps a full lineup of six inside the table.
  const int 所需等级 = 阵容位解锁等级.at(std::min(阵容数据::获取当前上阵人数(), 出战位数 - 1));
  if (资源管理器::等级 < 所需等级) return toast("训练师等级达到{}可上阵更多灵兽", 所需等级);

  当前上阵pos = 序号;
  // The tutorial's arrows stand on the front and back middle, so its beasts go there, leaving slot 0 empty.
  if (Guidance::到达步骤(2)) 当前上阵pos = 1;
  if (Guidance::到达步骤(26)) 当前上阵pos = 4;
  Guidance::到达步骤(39);
  打开弟子选择();
}

// Has no level check, since an exchange does not raise the number standing.
void 新阵容C::换人方法(int 序号) {
  当前上阵pos = 序号;
  打开弟子选择();
}

void 新阵容C::下阵方法(int 序号) {
  const auto 回复 = 向服务器发送下阵(序号);
  if (回复 == 结果::无回复) toast("网络波动,下阵未成功,请稍后重试!");
  // The slot being viewed is now empty, so the screen moves to the first occupied one.
  if (回复 == 结果::成功) 初始化阵容位显示();
}

void 新阵容C::打开弟子选择() {
  panel("弟子选择").show();
  for (const auto& 视图 : 弟子视图表) text(视图.数量文本).set("({})", 视图.列表->size());
  切换弟子列表(0);
}

void 新阵容C::切换弟子列表(int 视图) {
  // Stores the new view and compares the old one with it, so choosing the current view again
  // leaves the list untouched.
  if (std::exchange(查看列表甲乙, 视图) == 视图) return;
  list("弟子列表").切换数据源(弟子视图表.at(视图).数据源);
  for (int i = 0; i < engine::count(弟子视图表); ++i) button(弟子视图表.at(i).按钮).child("对号").show(i == 视图);
}

void 新阵容C::操作数据源单行(int ID, int 操作序号) {
  列表选中唯一ID = ID;
  // The id is looked up in the group of the current view, the same view that chose the list's data
  // source.
  const auto 弟子 = 弟子视图表.at(查看列表甲乙).列表->at(ID);
  // Operation 1 only looks at the disciple; any other number chooses it, and 阳state decides for
  // which kind of place.
  if (操作序号 == 1) 弟子详情C::查看(弟子);
  else if (阳state) 点击使选中弟子上阵阳七星(*弟子);
  else 点击使选中弟子上阵(*弟子);
}

void 新阵容C::点击使选中弟子上阵(const 弟子newData& 上阵弟子_) {
  // Choosing the disciple that already holds the target slot changes nothing and ends silently.
  // This has to precede the next test, which would answer it with a toast.
  if (上阵弟子_.唯一ID == 阵容ID数组.at(当前上阵pos)) return;
  if (上阵弟子_.已上阵()) return toast("该灵兽已在阵中，无法上阵");

  const auto 回复 = 向服务器发送上阵弟子(上阵弟子_.唯一ID, 当前上阵pos);
  if (回复 == 结果::无回复) return toast("网络波动,上阵未成功,请稍后重试!");
  // After a refusal the list stays open, so another disciple can be chosen.
  if (回复 == 结果::被拒绝) return;
  panel("弟子选择").hide();
  初始化阵容位显示();
  // A swap of two slots repaints the places as well, but does not count as a join for the
  // tutorial.
  if (回复 != 结果::成功) return;
  for (const int 步骤 : {3, 27, 40}) Guidance::到达步骤(步骤);
}

void 新阵容C::开启布阵页面() {
  panel("布阵页面").show();
  for (int 位置 = 0; 位置 < 出战位数; ++位置) {
    const int id = 阵容ID数组.at(位置);
    显示图标(fmt::format("布阵品质图{}", 位置), 通用品质图显示::弟子, id, id > 0);
  }
}

void 新阵容C::确认布阵方法() {
  // On failure the page stays open with the dragged order, so the player can confirm again.
  if (向服务器发送布阵(panel("布阵父物体").get<布阵控制>().各项位置()) != 结果::成功) return void(网络波动());
  panel("布阵页面").hide();
  初始化阵容位显示();
}
