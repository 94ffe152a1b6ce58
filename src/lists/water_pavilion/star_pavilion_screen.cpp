/*
 * Runs the second pavilion: buying manual boxes, exchanging tokens for four slots, and changing
 * those slots by token or by timer. Each action sends a request and hands the reply to its
 * handler, which stops on a refusal, reads the reply into locals, updates the screen's state and
 * the bag or resources, and then redraws. The timer step compares the clock with the last change
 * and either asks for new slots or shows the time left.
 */
#include "lists/water_pavilion/star_pavilion_screen.h"

#include "core/net/gateway.h"
#include "core/ui/atlas.h"
#include "core/util/math_tools.h"
#include "equipment/manuals/older_manual_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace {

// The server tells these apart by their commands; none of them is shared with another feature.
constexpr int 读取命令 = 84, 购买命令 = 85, 刷新命令 = 86, 兑换命令 = 88;
constexpr int 格数 = 4;

}  // namespace

void 西施水阁C::数据填充() {
  if (!首次进入页面读取资源) 向服务器读取水阁信息();
  刷新页面数据();
  刷新水阁兑换列表();
}

西施水阁C::水阁兑换 西施水阁C::读取兑换(Reply& reply) {
  水阁兑换 一格;
  一格.类型 = reply.u8();
  一格.id = reply.u16();
  // A slot of type 1 with id 5 becomes 1070005; ids of other types stay as sent.
  if (一格.类型 == 1) 一格.id += 首个秘诀ID;
  一格.num = reply.u16();
  一格.价格 = reply.u16();
  一格.已兑换 = reply.u8();
  return 一格;
}

std::vector<西施水阁C::水阁兑换> 西施水阁C::读取四格(Reply& reply) {
  std::vector<水阁兑换> 四格;
  for (int i = 0; i < 格数; ++i) 四格.push_back(读取兑换(reply));
  return 四格;
}

void 西施水阁C::向服务器读取水阁信息() { 水阁信息返回处理(服务器请求C::提交byte(Frame(读取命令).u8(0))); }

// Members change after the last read, so a read that throws would leave the old state whole. It
// draws nothing; the caller does that.
void 西施水阁C::水阁信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return;
  const int 已购买 = reply.u8();
  const auto 上次刷新 = reply.i64();
  auto 四格 = 读取四格(reply);

  今日已购买次数 = 已购买;
  上次自动刷新时间戳 = 上次刷新;
  水阁兑换道具List = std::move(四格);
}

void 西施水阁C::刷新页面数据() const {
  text("T购买次数").set("{}/{}", 今日已购买次数, 每日最大购买次数);
  // The guard keeps the index within the eight prices: with none bought the next box costs 0, with
  // seven bought 175.
  if (今日已购买次数 < 每日最大购买次数) text("T所需元宝").set(购买秘诀匣所需元宝.at(今日已购买次数));
  else text("T所需元宝").set("已售罄");
  text("T水阁令").set(背包config::通过id获取道具(水阁令ID).num);
  text("T水阁刷新令").set(背包config::通过id获取道具(水阁刷新令ID).num);
  text("T元宝").set(资源管理器::元宝);
  text("T金叶子").set(资源管理器::金叶子);
}

// Slots that the server has not sent yet stay blank.
void 西施水阁C::刷新水阁兑换列表() const {
  for (int i = 0; i < 格数; ++i) {
    // Panels and buttons are numbered from 1, pictures and texts from 0, so slot 0 uses 兑换格1 but
    // 水阁兑换道具图0.
    const auto 格 = panel("兑换格" + std::to_string(i + 1));
    格.show(i < engine::count(水阁兑换道具List));
    if (!格.shown()) continue;
    const auto& 一格 = 水阁兑换道具List.at(i);
    const bool 已兑换 = 一格.已兑换 == 1;
    image("水阁兑换道具图" + std::to_string(i))
        .set(engine::Picture{一格.类型 == 1 ? "pic/星辰阁/秘诀" : "pic/道具图/13"});
    text("水阁兑换道具name" + std::to_string(i)).set(一格.类型 == 1 ? 秘诀Config::Get秘诀data(一格.id).名字 : "水阁令");
    text("水阁兑换道具num" + std::to_string(i)).set(一格.num);
    text("水阁兑换道具price" + std::to_string(i)).set(一格.价格);
    const auto 按钮 = button("兑换按钮" + std::to_string(i + 1));
    按钮.image().set(图集C::获取按钮开关图(已兑换 ? 1 : 0));
    按钮.setLabel(已兑换 ? "已兑换" : "兑换");
    按钮.setEnabled(!已兑换);
  }
}

void 西施水阁C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "水阁匣购买") {
    if (今日已购买次数 < 每日最大购买次数) 购买水阁秘诀匣接口();
  } else if (name == "刷新兑换列表") {
    使用水阁刷新令();
  } else if (name.starts_with("兑换按钮")) {
    // Back from the button's number to the list index: 兑换按钮3 gives 2.
    当前兑换index = engine::parseInt(name.substr(std::string_view("兑换按钮").size())) - 1;
    兑换水阁道具接口();
  }
}

// The price is the server's to check.
void 西施水阁C::购买水阁秘诀匣接口() { 购买水阁秘诀匣返回处理(服务器请求C::提交byte(Frame(购买命令).u8(0))); }

void 西施水阁C::购买水阁秘诀匣返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return;
  const auto 元宝 = static_cast<int>(reply.u32());

  ++今日已购买次数;
  资源管理器::更新元宝(元宝);
  背包config::物品放入背包(秘诀匣ID, 1);
  刷新页面数据();
}

void 西施水阁C::使用水阁刷新令() {
  if (背包config::获取道具数量(水阁刷新令ID) >= 1) 水阁刷新接口(1);
}

// 1 spends a refresh token, 0 is the change that the timer asks for.
void 西施水阁C::水阁刷新接口(int 使用刷新令) {
  水阁刷新返回处理(服务器请求C::提交byte(Frame(刷新命令).u8(使用刷新令).u8(0)));
}

void 西施水阁C::水阁刷新返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return;
  const auto 刷新令 = static_cast<int>(reply.u32());
  auto 四格 = 读取四格(reply);

  // The token count is taken from the reply, not reduced by one here.
  背包config::修改物品数量(水阁刷新令ID, 刷新令);
  水阁兑换道具List = std::move(四格);
  刷新页面数据();
  刷新水阁兑换列表();
}

void 西施水阁C::兑换水阁道具接口() {
  // The list is empty until a load succeeds, so the index is checked before at and before anything
  // is sent.
  if (当前兑换index < 0 || 当前兑换index >= engine::count(水阁兑换道具List)) return;
  if (背包config::获取道具数量(水阁令ID) < 水阁兑换道具List.at(当前兑换index).价格) return toast("水阁令不足");
  兑换水阁道具返回处理(服务器请求C::提交byte(Frame(兑换命令).u8(当前兑换index).u8(0)));
}

void 西施水阁C::兑换水阁道具返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return;
  const auto 水阁令 = static_cast<int>(reply.u32());
  const auto 元宝 = static_cast<int>(reply.u32());

  // Relies on 当前兑换index still naming the slot that was sent.
  auto& 一格 = 水阁兑换道具List.at(当前兑换index);
  一格.已兑换 = 1;
  // Manuals are added here; a slot of tokens needs no step of its own, as the token count is set
  // from the reply below.
  if (一格.类型 == 1) 秘诀管理器::add一定数量武功秘诀(一格.id, 一格.num);
  背包config::修改物品数量(水阁令ID, 水阁令);
  资源管理器::更新元宝(元宝);
  刷新页面数据();
  刷新水阁兑换列表();
}

// The stamp is moved before the request, so a refused change waits another three hours.
void 西施水阁C::fixedStep() {
  const auto 现在 = QRTM::数学工具::获取系统时间戳();
  const auto 已过 = 现在 - 上次自动刷新时间戳;
  if (已过 >= 自动刷新倒计时) {
    上次自动刷新时间戳 = 现在;
    return 水阁刷新接口(0);
  }
  // With 5000 seconds gone, 5800 remain and the text reads 1:36:40. Parts are not padded, so 3605
  // reads 1:0:5.
  const auto 剩余 = 自动刷新倒计时 - 已过;
  水阁剩余小时 = static_cast<int>(剩余 / 3600);
  水阁剩余分钟 = static_cast<int>(剩余 % 3600 / 60);
  水阁剩余秒 = static_cast<int>(剩余 % 60);
  text("T水阁刷新倒计时").set("{}:{}:{}", 水阁剩余小时, 水阁剩余分钟, 水阁剩余秒);
}
