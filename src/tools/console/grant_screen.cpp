/*
 * Turns the buttons of the grants page into requests to the chosen server and shows how each one
 * ended. A button that needs confirming only stores an action and opens the confirmation page; the
 * confirm button then runs that action. Every sending path starts by building the account number
 * from the input fields and ends in 发放完成返回处理. Two things live on between presses: the reward list,
 * which the letter sends, and the recharge amount, which is set by the button and read when the
 * action runs.
 */
#include "tools/console/grant_screen.h"

#include "core/net/gateway.h"
#include "data/art_table.h"
#include "data/equipment_table.h"
#include "data/item_table.h"
#include "engine/log.h"
#include "engine/markup.h"
#include "tools/console/operator_frames.h"
#include "tools/tool_settings.h"

namespace {

// The names of the reward kinds, in the order of their numbers.
constexpr std::array<std::string_view, 36> 奖励类型名{
    "道具",     "装备",   "武功",       "银两",       "元宝",     "金叶子",     "弟子魂魄", "参悟经验", "功力",
    "武功残章", "甲真气", "乙真气",     "论剑积分",   "丹药",     "装备碎片",   "真气",     "武功秘诀", "秘诀令",
    "岚誉点",   "觉醒令", "天外天积分", "弟子",       "宗门令牌", "弟子经验卷", "真气碎片", "气海",     "公主商店积分",
    "狂欢金令", "狂欢令", "狂欢字",     "锁妖塔积分", "蝶谷积分", "高人传授",   "体力",     "神树果实", "澜墟宝箱",
};

// Ties a recharge button's name to the amount it sends, which travels as 16 bits.
struct 充值按钮 {
  std::string_view 名字;
  std::int16_t 金额;
};
constexpr std::array<充值按钮, 7> 充值档位{{
    {"充值6", 6},
    {"充值30", 30},
    {"充值98", 98},
    {"充值198", 198},
    {"充值328", 328},
    {"充值648", 648},
    {"充值898", 898},
}};

std::string 结果(bool 成功) { return 成功 ? "，成功" : "，未成功"; }

}  // namespace

后台测试C::后台测试C() : URL{"127.0.0.1", toolSettings.grantServer} {}

void 后台测试C::created() {
  UI基类::created();
  // The index chosen in this drop-down becomes the reward's kind number in the letter, so the
  // options must keep the table's order, with nothing put in front or between.
  std::vector<std::string> 类型;
  for (const auto name : 奖励类型名) 类型.emplace_back(name);
  dropDown("补偿类型").setOptions(类型);
}

void 后台测试C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // The stored action lives in a static field shared by the consoles, so it has to bring along the
  // screen on which its method is to run.
  const auto confirm = [this](void (后台测试C::*发送)(), const std::string& 文字) {
    打开确认发放页面([this, 发送] { (this->*发送)(); }, 文字);
  };

  for (const auto& [按钮, 金额] : 充值档位) {
    if (name != 按钮) continue;
    // Set before the confirmation opens, since the action takes no argument and reads the amount
    // from this field. Cancelling leaves it set, and the next recharge button overwrites it.
    充值金额 = 金额;
    return confirm(&后台测试C::后台充值方法, fmt::format("充值{}元", 金额));
  }
  if (name == "GM账号按钮") GM全资源方法();
  else if (name == "发月卡按钮") confirm(&后台测试C::发放月卡方法, "充值月卡");
  else if (name == "发终身卡按钮") confirm(&后台测试C::发放终身卡方法, "充值终身卡");
  else if (name == "充值升级基金30") confirm(&后台测试C::后台充30升级基金方法, "充值升级基金30");
  else if (name == "充值升级基金98") confirm(&后台测试C::后台充98升级基金方法, "充值升级基金98");
  else if (name == "充值主线基金") confirm(&后台测试C::后台充主线基金方法, "充值主线基金");
  else if (name == "充值爬塔基金") confirm(&后台测试C::后台充爬塔基金方法, "充值爬塔基金");
  else if (name == "发放神秘码按钮") confirm(&后台测试C::发放神秘码方法, "发放神秘码");
  else if (name == "传书放补偿按钮") confirm(&后台测试C::传书放补偿方法, "");
  else if (name == "奖励加入列表按钮") 传书奖励加入list();
  else if (name == "清空奖励列表按钮") 补偿奖励list.clear();
  else if (name == "确认发放按钮") 确认发放方法();
  else if (name == "取消发放按钮") panel("确认发放页面").hide();
  else if (name == "查看补偿ID说明按钮") 查看补偿ID方法();
  else if (name == "关闭道具补偿ID说明详情按钮") panel("补偿ID说明详情").hide();
}

void 后台测试C::打开确认发放页面(奖励helper h, const std::string& 文字) {
  // Whatever action was pending before is replaced, so the confirm button runs the one opened
  // last.
  方法 = std::move(h);
  panel("确认发放页面").show();
  text("T当前是外网").show(dropDown("IPURL").selected() != 0);
  auto& 列表 = 补偿奖励list;
  // The letter passes an empty text because the reward lines alone describe it.
  text("T补偿列表").set(文字 + (列表.empty() ? std::string() : 后台帧::奖励行(列表)));
}

void 后台测试C::确认发放方法() {
  // The field starts out empty, and calling an empty std::function would throw.
  if (方法) 方法();
  panel("确认发放页面").hide();
}

void 后台测试C::传书奖励加入list() {
  engine::log("奖励加入成功");
  const auto id = engine::tryParseInt(input("Inp_补偿ID").get());
  const auto 数量 = engine::tryParseInt(input("Inp_补偿数量").get());
  if (!id || !数量) return;
  // The letter carries 16 bits of an id: a larger one would arrive as another thing.
  if (!后台帧::可发送ID(*id)) return toast("补偿ID须在0到65535之间。");
  补偿奖励list.emplace_back(dropDown("补偿类型").selected(), *id, *数量);
}

// Each sending path calls this first and stops on an empty result, so a mistyped account or zone
// is reported before the result panels change or a frame goes out.
std::optional<std::int64_t> 后台测试C::发送账号() {
  const auto 账号 = 后台帧::账号号码(input("Inp_账号").get(), input("Inp_区服").get());
  if (!账号) toast("账号或区服有误，区服不能超过999。");
  return 账号;
}

// The options of the drop-down must stand in the order of the URL array; at() throws for an index
// beyond its two entries.
const std::string& 后台测试C::地址() { return URL.at(dropDown("IPURL").selected()); }

// The common path for grants that carry no argument beyond their sub-command. The recharge and the
// letter fill their frames differently and go through the same steps themselves.
void 后台测试C::发放(int 子命令, std::size_t 长度, const std::string& 记录, bool 记录账号) {
  const auto 账号 = 发送账号();
  if (!账号) return;
  if (记录账号) engine::log("发送账号 == {}", *账号);
  // A result shows only what the last grant did.
  panel("发放成功页面").hide();
  panel("发放失败页面").hide();
  const auto reply = 服务器请求C::提交byte(后台帧::操作帧(*账号, 子命令, 长度), 地址());
  const bool 成功 = reply.ok();
  发放完成返回处理(reply);
  if (!记录.empty()) engine::warn("{}{}{}", *账号, 记录, 结果(成功));
}

// All sending paths end here. A failed grant leaves the pending amount as it was.
void 后台测试C::发放完成返回处理(const Reply& rsl) {
  if (rsl.ok()) {
    panel("发放成功页面").show();
    充值金额 = 0;
  } else {
    panel("发放失败页面").show();
  }
}

// The empty record means that no outcome line is logged for this grant, and the false flag leaves
// out the line with the account number too.
void 后台测试C::GM全资源方法() { 发放(10, 11, "", false); }
void 后台测试C::GM全资源方法_25() { 发放(11, 11, "", false); }
void 后台测试C::发放月卡方法() { 发放(8, 11, "发了月卡", false); }
void 后台测试C::发放终身卡方法() { 发放(22, 11, "发了终身卡", false); }
void 后台测试C::后台充30升级基金方法() { 发放(24, 13, "充值了30升级基金"); }
void 后台测试C::后台充98升级基金方法() { 发放(25, 13, "充值了98升级基金"); }
void 后台测试C::后台充主线基金方法() { 发放(26, 13, "充值了主线基金"); }
void 后台测试C::后台充爬塔基金方法() { 发放(27, 13, "充值了爬塔基金"); }
void 后台测试C::发放神秘码方法() { 发放(23, 13, "发放了神秘码"); }

void 后台测试C::后台充值方法() {
  const auto 账号 = 发送账号();
  if (!账号) return;
  engine::log("发送账号 == {}", *账号);
  panel("发放成功页面").hide();
  panel("发放失败页面").hide();
  // The amount sent, for the line below: a success sets the pending amount back to 0.
  const auto 金额 = 充值金额;
  auto frame = Frame::forAccount(后台帧::命令, *账号);
  // The amount is an argument of sub-command 9, which is why this grant does not go through 发放:
  // that path puts only zeros behind the sub-command.
  frame.u8(9).i16(金额).u8(0);
  const auto reply = 服务器请求C::提交byte(frame, 地址());
  发放完成返回处理(reply);
  engine::warn("{}充值了 {}{}", *账号, 金额, 结果(reply.ok()));
}

void 后台测试C::传书放补偿方法() {
  const auto 账号 = 发送账号();
  if (!账号) return;
  // Built before the panels are touched: a letter that does not fit is refused here, with the
  // reward list intact and the last result still on view.
  const auto frame = 后台帧::传书帧(*账号, 补偿奖励list, input("Inp_补偿文字").get());
  if (!frame) return toast("补偿文字或奖励过多，一封传书装不下。");
  panel("发放成功页面").hide();
  panel("发放失败页面").hide();
  const auto reply = 服务器请求C::提交byte(*frame, 地址());
  发放完成返回处理(reply);
  engine::warn("{} 发了 {}{}", *账号, 后台帧::奖励行(补偿奖励list), 结果(reply.ok()));
  // A letter that did not go keeps its rewards, to be sent again.
  if (reply.ok()) 补偿奖励list.clear();
}

void 后台测试C::查看补偿ID方法() {
  panel("补偿ID说明详情").show();
  const auto 父物体 = panel("道具补偿父物体");
  // The rows of an earlier opening may belong to another kind, so they go before new ones are
  // added.
  父物体.destroyChildren();
  const auto 模板 = panel("补偿预制体");
  const auto 加一行 = [&](const std::string& 文字) {
    const auto 行 = 模板.clone(父物体);
    行.child(0).text().set(engine::literal(文字));
    行.show();
  };

  // The cases are kind numbers, that is, positions in 奖励类型名: 0 is items, 1 equipment, 2 arts. Kind
  // 14, the equipment fragments, is listed with the equipment's own ids. The other kinds leave the
  // list empty.
  switch (dropDown("补偿类型").selected()) {
    case 0:
      for (const auto& 道具 : GameConfig::道具配置) {
        const auto 文字 = fmt::format("{}:{}", 道具.总序号, 道具.名字);
        加一行(文字);
        engine::log("{}", 文字);
      }
      break;
    case 1:
    case 14:
      for (const auto& [_, 装备] : GameConfig::装备config) 加一行(fmt::format("{}:{}", 装备.id, 装备.名字));
      break;
    case 2:
      for (const auto& 武功 : 武功Config::武功元数据字典) 加一行(fmt::format("{}:{}", 武功.ID, 武功.武功名字));
      break;
    default: break;
  }
}
