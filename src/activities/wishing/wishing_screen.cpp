#include "activities/wishing/wishing_screen.h"

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/rewards/reward_data.h"
#include "core/util/math_tools.h"
#include "core/util/scene_tools.h"
#include "data/constants.h"
#include "data/disciple_table.h"
#include "data/quality.h"
#include "details/art_detail.h"
#include "disciples/disciple_store.h"
#include "engine/log.h"
#include "shell/player/resources.h"

namespace {

engine::Seconds 秒(double 数) { return engine::Seconds(数); }

std::int64_t 现在() { return QRTM::数学工具::获取系统时间戳(); }

}  // namespace

std::string 许愿台C::免费倒计时文字(std::int64_t 剩余秒) {
  if (剩余秒 < 1) return "有1次免费机会";
  return fmt::format("{}时{}分{}秒后免费", 剩余秒 / 3600, 剩余秒 % 3600 / 60, 剩余秒 % 60);
}

void 许愿台C::created() {
  UI基类::created();
  operation("点击积分宝箱", [this](int 序号) { 点击积分宝箱(序号); });
}

void 许愿台C::数据填充() {
  读取许愿台信息接口();
  // The chests are read once; a read that failed is tried again at the next showing.
  if (首次进入页面) 首次进入页面 = !读取许愿台积分奖励接口();
  初始化页面();
}

void 许愿台C::初始化页面() {
  text("T当前积分").set("当前积分:{}", 当前积分);
  text("T目标弟子").set(GameConfig::获取弟子元数据_名字带颜色_深色(目标弟子ID));
  text("T设置弟子").set(许愿弟子ID == 0 ? "点击设置许愿弟子" : GameConfig::获取弟子元数据_名字带颜色_深色(许愿弟子ID));
}

void 许愿台C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "许愿按钮") 许愿寻仙方法();
  else if (name == "十连许愿按钮") 十连许愿寻仙方法();
  else if (name == "设置许愿弟子按钮") panel("选择许愿弟子页面").show();
  else if (name == "退出选择闭关弟子页面") panel("选择许愿弟子页面").hide();
  else if (name == "领取积分宝箱按钮") 领取积分宝箱奖励();
  else if (name == "关闭积分宝箱奖励预览") panel("积分宝箱奖励预览").hide();
  else if (name == "关闭抽卡提示") panel("抽卡提示板").hide();
}

// A free wish made since the last read leaves the countdown with nothing to count to, until the read tells.
void 许愿台C::fixedStep() { text("T许愿免费").set(免费已用 ? "" : 免费倒计时文字(下次免费许愿时间戳 - 现在())); }

bool 许愿台C::有免费许愿() const { return !免费已用 && 现在() >= 下次免费许愿时间戳; }

// Reads.

void 许愿台C::读取许愿台信息接口() {
  读取许愿台信息接口返回处理(服务器请求C::提交byte(Frame(255, 177).u8(0).u8(0).u8(0)));
}

bool 许愿台C::读取许愿台信息接口返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return false;
  const int 弟子 = reply.i16();
  decltype(宝箱领取情况) 情况{};
  for (int& 一个 : 情况) 一个 = reply.u8();
  const auto 免费时间 = reply.i64();
  const int 积分 = reply.i32();

  许愿弟子ID = 弟子;
  宝箱领取情况 = 情况;
  下次免费许愿时间戳 = 免费时间;
  免费已用 = false;
  当前积分 = 积分;
  return true;
}

bool 许愿台C::读取许愿台积分奖励接口() {
  return 读取许愿台积分奖励接口返回处理(服务器请求C::提交byte(Frame(255, 178).u8(0).u8(0).u8(0)));
}

bool 许愿台C::读取许愿台积分奖励接口返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return false;
  const int 目标 = reply.i16();
  decltype(积分宝箱奖励) 奖励;
  for (auto& 一箱 : 奖励) 一箱 = 解析返回字节工具::通用奖励list返回处理(reply);

  目标弟子ID = 目标;
  积分宝箱奖励 = std::move(奖励);
  return true;
}

// The wish disciple.

void 许愿台C::操作数据源单行(int ID, int 操作序号) {
  UI基类::操作数据源单行(ID, 操作序号);
  engine::log("许愿台: 操作{} 第{}行", 操作序号, ID);
  if (操作序号 != 0) return;
  const auto 弟子 = 新弟子数据C::根据ID获取甲弟子(ID);
  if (弟子) 设置许愿弟子接口(弟子->唯一ID);
}

void 许愿台C::设置许愿弟子接口(int 弟子ID) {
  设置许愿弟子接口返回处理(服务器请求C::提交byte(Frame(255, 180).i16(弟子ID).u8(0)), 弟子ID);
}

// The choice is kept only once the server has it, so that a wish never goes out for a disciple it does not know.
void 许愿台C::设置许愿弟子接口返回处理(Reply reply, int 弟子ID) {
  if (!回复成功(reply, 网络波动提示, 静默)) return;
  许愿弟子ID = 弟子ID;
  toast("设置许愿灵兽成功!");
  text("T设置弟子").set(GameConfig::获取弟子元数据_名字带颜色_深色(许愿弟子ID));
  panel("选择许愿弟子页面").hide();
}

// Wishes.

bool 许愿台C::验证许愿弟子是否设置() {
  if (许愿弟子ID != 0) return true;
  toast("还未设置许愿灵兽，无法许愿寻仙!");
  return false;
}

void 许愿台C::许愿寻仙方法() {
  if (!验证许愿弟子是否设置()) return;
  if (有免费许愿() || 资源管理器::判断金叶子与元宝是否满足(单次花费)) 许愿寻仙接口();
  else toast("灵石不足!");
}

void 许愿台C::十连许愿寻仙方法() {
  if (!验证许愿弟子是否设置()) return;
  if (资源管理器::判断金叶子与元宝是否满足(十连花费)) 十连许愿寻仙接口();
  else toast("灵石不足!");
}

void 许愿台C::许愿寻仙接口() {
  const bool 免费 = 有免费许愿();
  许愿寻仙接口返回处理(服务器请求C::提交byte(Frame(255, 181).u8(0)), 免费);
}

// A free wish is spent here, since the reply does not say when the next one comes; the state is read again for
// that, and until a read succeeds the next wish is paid for.
void 许愿台C::许愿寻仙接口返回处理(Reply reply, bool 免费) {
  if (!回复成功(reply, 网络波动提示, 静默)) return;
  const auto 抽中 = 解析返回字节工具::读取奖励(reply);
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  const int 积分 = reply.i32();

  // The totals first: crediting the draw reads the disciple store, which may fail on its own.
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  当前积分 = 积分;
  if (免费) {
    免费已用 = true;
    读取许愿台信息接口();
  }
  初始化页面();
  if (抽中.类型() == 奖励类型::弟子) 抽卡结果展示(false, 抽中.奖励id, 1);
  else 抽卡结果展示(true, 抽中.奖励id, 抽中.奖励num);
}

void 许愿台C::十连许愿寻仙接口() { 十连许愿寻仙接口返回处理(服务器请求C::提交byte(Frame(255, 182).u8(0))); }

void 许愿台C::十连许愿寻仙接口返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return;
  奖励列表 抽中;
  for (int i = 0; i < 10; ++i) 抽中.push_back(解析返回字节工具::读取奖励(reply));
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  const int 积分 = reply.i32();

  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  UIManager::instance->通用奖励弹出(抽中);
  当前积分 = 积分;
  初始化页面();
}

// The board of one wish: the line types itself, then the name, then the way out appears.
void 许愿台C::抽卡结果展示(bool 魂魄, int 弟子ID, int 数量) {
  // Looked up before the board opens: a disciple that the table lacks must not leave it up without its way out.
  const auto 品质 = GameConfig::get弟子元Data(弟子ID).品质;
  const auto 名字 = GameConfig::获取弟子元数据_名字带颜色(弟子ID);
  const auto 品质字 = GameConfig::品质转化文字(品质);

  panel("抽卡提示板").show();
  text("T抽中描述").set("");
  text("T抽中弟子").set("");
  button("关闭抽卡提示").hide();
  button("转化万能按钮").hide();
  std::string 描述, 信息;
  // A disciple that the sect has already comes as its souls. Whatever the crediting meets, the board goes on to
  // its way out.
  if (魂魄) {
    engine::guarded("crediting a wish", [&] { 新弟子数据C::增加弟子魂魄(弟子ID, 数量); });
    描述 = "抽到了弟子的魂魄";
    信息 = fmt::format("{}魂魄({})*{}", 名字, 品质字, 数量);
  } else {
    engine::guarded("crediting a wish", [&] { 奖励Data::添加奖励(static_cast<int>(奖励类型::弟子), 弟子ID, 1); });
    描述 = "“宗主，久仰“角落一人微微笑道。定睛望去，那人正是——";
    信息 = fmt::format("{}({})", 名字, 品质字);
  }
  text("T抽中描述").typewrite(描述, 秒(GameConfig::抽卡时间)).ease(Ease::Linear).onEnd([this, 信息] {
    显示抽卡信息(信息);
  });
}

void 许愿台C::显示抽卡信息(const std::string& content) {
  text("T抽中弟子").typewrite(content, 秒(GameConfig::抽卡时间 * 0.5)).ease(Ease::Linear).onEnd([this] { Send_end(); });
}

void 许愿台C::Send_end() { button("关闭抽卡提示").show(); }

// Points chests.

void 许愿台C::点击积分宝箱(int 序号) {
  当前领取宝箱序号 = 序号;
  const auto 父物体 = panel("奖励父物体");
  UITool::清空子物体(父物体);
  panel("积分宝箱奖励预览").show();

  for (const auto& 奖励 : 积分宝箱奖励.at(序号)) {
    const auto 格 = panel("预览预制体").clone(父物体);
    格.show();
    const auto 名字按钮 = 格.child(0).button();
    名字按钮.child(0).text().set(奖励Data::根据类型id获取name_深(奖励.奖励类型, 奖励.奖励id, 奖励.奖励num));
    格.child(1).text().set(奖励.类型() == 奖励类型::武功秘诀 ? "数量:1" : fmt::format("数量:{}", 奖励.奖励num));
    if (奖励.类型() == 奖励类型::装备) {
      名字按钮.setOnClick(
          [id = 奖励.奖励id] { UIManager::instance->OpenUI_不关闭其他UI("通用装备详情", std::to_string(id)); });
    } else if (奖励.类型() == 奖励类型::武功) {
      名字按钮.setOnClick([id = 奖励.奖励id] {
        查看武功详情C::查看类型 = 2;
        查看武功详情C::查看武功ID = id;
        UIManager::instance->OpenUI_不关闭其他UI("通用武功详情");
      });
    }
  }

  const auto 领取 = button("领取积分宝箱按钮");
  if (宝箱领取情况.at(序号) == 1) {
    领取.show();
    text("T宝箱领取文字").set("已领取");
  } else if (当前积分 >= 积分宝箱需求.at(序号)) {
    领取.show();
    text("T宝箱领取文字").set("领取");
  } else {
    领取.hide();
  }
}

void 许愿台C::领取积分宝箱奖励() {
  const int n = 当前领取宝箱序号;
  if (宝箱领取情况.at(n) == 1) return toast("训练师已领取过该奖励");
  if (当前积分 < 积分宝箱需求.at(n)) return toast("训练师积分还未达标，无法领取");
  领取积分宝箱奖励接口();
}

void 许愿台C::领取积分宝箱奖励接口() {
  领取积分宝箱奖励接口返回处理(服务器请求C::提交byte(Frame(255, 179).u8(当前领取宝箱序号).u8(0)));
}

void 许愿台C::领取积分宝箱奖励接口返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示)) return;
  panel("积分宝箱奖励预览").hide();
  UIManager::instance->通用奖励弹出(积分宝箱奖励.at(当前领取宝箱序号));
  宝箱领取情况.at(当前领取宝箱序号) = 1;
}
