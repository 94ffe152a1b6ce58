/*
 * Sends the login screen's requests, turns each reply into a toast and a yes or no, and keeps a
 * short zone history per account on the device. A form has to pass 检查注册 or 检查登录 before it is
 * submitted, since 提交凭据 parses the account as a number. Accepted credentials go into the account
 * record, from which 登录提交 later takes what it sends.
 */
#include "shell/login/login_store.h"

#include "core/account.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "core/util/math_tools.h"
#include "engine/save.h"

namespace 登录数据 {
namespace {

constexpr std::pair<int, int> 手机号号段[] = {{130, 139}, {145, 159}, {162, 162}, {165, 167},
                                              {170, 171}, {175, 178}, {180, 199}};
constexpr std::array 最近区键{"上次登录服务器", "上上次登录服务器", "上上上次登录服务器"};

// Prefixing the account keeps the values of several accounts on one device apart.
std::string 账号键(std::string_view 键) { return 当前角色().账号 + std::string(键); }

// With the zone appended it must still be a 64-bit number.
bool 是账号(const std::string& 账号) {
  // Three digits stand in for the zone: 9223372036854774 passes, while 9223372036854775 followed
  // by 999 exceeds the 64-bit maximum. An empty account would pass too, so callers test for that
  // first.
  return 账号.find_first_not_of("0123456789") == 账号.npos && engine::tryParseLong(账号 + "999");
}

Reply 提交凭据(int 命令, const std::string& 账号, const std::string& 密码) {
  return 服务器请求C::提交byte(Frame::forAccount(命令, engine::parseLong(账号)).password(密码));
}

// Returns true so that it can end an && chain, where it runs only after the server has accepted
// the credentials.
bool 记住账号(const std::string& 账号, const std::string& 密码) {
  当前角色().账号 = 账号;
  当前角色().密码 = 密码;
  存档控制器::Instance().存档();
  return true;
}

bool 区服信息返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  // Both numbers are read before either is stored, so a reply cut short changes neither.
  const int 区数 = reply.i32();
  const int 默认区 = reply.i32();

  已开放区数 = 区数;
  新号默认区 = 默认区;
  return true;
}

// This reply alone starts with a 16-bit code in place of a status.
bool 注册返回处理(Reply reply) {
  if (!有回复(reply)) return false;
  // A reply too short to hold a code counts as 0, which shows no toast and fails.
  const int code = reply.size() < 2 ? 0 : reply.at(0).u16();
  if (code == 10000) toast("注册成功!");
  else if (code == 20025) toast("该手机号已经注册过了!");
  return code == 10000;
}

// Explains a refusal and returns false in every case, so that handlers can return its result
// directly.
bool 登录被拒(const Reply& reply) {
  if (!有回复(reply)) return false;
  if (reply.status() == 4) toast("账号或密码输入错误!");
  else if (reply.status() == 44) toast("账户违规封禁");
  return false;
}

bool 登录验证返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return 登录被拒(reply);
  toast("登录成功!");
  return true;
}

bool 登录返回处理(Reply reply) {
  if (reply.status() == 105) {
    // With this status the reply carries the opening time, which has to be read before the refusal
    // is returned below.
    const auto 开区 = QRTM::数学工具::fromStamp(reply.i64());
    toast("该区将于{}年{}月{}日 {}:{:02}开放", 开区.year(), 开区.month(), 开区.day(), 开区.hour(), 开区.minute());
  } else if (reply.status() == 115) {
    toast("该区暂未开放");
  }
  if (!回复成功(reply, 静默)) return 登录被拒(reply);

  服务器请求C::token = reply.i32();
  记录登录区(当前角色().区服);
  // From now on 向服务器发送新玩家进入 stays quiet for this account.
  engine::save::store(账号键("从未注册过"), 1);
  存档控制器::Instance().存档();
  return true;
}

}  // namespace

void 向服务器读取区服信息() { 区服信息返回处理(服务器请求C::提交byte(Frame::withoutAccount(107).u8(0))); }

void 向服务器发送新玩家进入() {
  if (engine::save::load(账号键("从未注册过"), 0) == 0) 服务器请求C::提交byte(Frame::withoutAccount(109).u8(0));
}

std::string 检查登录(const std::string& 账号, const std::string& 密码) {
  if (账号.empty()) return "请输入用户名";
  if (密码.empty()) return "请输入密码";
  return 是账号(账号) ? "" : "用户名错误";
}

std::string 检查注册(const std::string& 账号, const std::string& 密码) {
  if (auto 错误 = 检查登录(账号, 密码); !错误.empty()) return 错误;
  if (账号.size() < 11) return "用户名错误";
  // 检查登录 has already ensured that these are digits. For example, 138 lies within 130 to 139 and
  // passes, while 160 lies in no range and is refused.
  const int 号段 = engine::parseInt(账号.substr(0, 3));
  const bool 是手机号 = std::ranges::any_of(手机号号段, [&](auto 段) { return 号段 >= 段.first && 号段 <= 段.second; });
  return 是手机号 ? "" : "请输入正确的手机号码";
}

bool 注册提交(const std::string& 账号, const std::string& 密码) {
  return 注册返回处理(提交凭据(101, 账号, 密码)) && 记住账号(账号, 密码);
}

bool 登录验证接口(const std::string& 账号, const std::string& 密码) {
  return 登录验证返回处理(提交凭据(106, 账号, 密码)) && 记住账号(账号, 密码);
}

bool 登录提交() { return 登录返回处理(提交凭据(105, 当前角色().发送账号(), 当前角色().密码)); }

std::array<int, 3> 最近登录区() {
  std::array<int, 3> 各区;
  std::ranges::transform(最近区键, 各区.begin(), [](const char* 键) { return engine::save::load(账号键(键), -1); });
  return 各区;
}

// Moves the zone to the front of the history. With 5, 3, 2 stored, entering 7 leaves 7, 5, 3;
// entering 3 leaves 3, 5 and an empty third slot, so that 3 is not listed twice.
void 记录登录区(int 区) {
  // All three are read before the first write, which would otherwise replace the value that has to
  // move down.
  const auto [上次, 上上次, _] = 最近登录区();
  if (上次 == 区) return;
  engine::save::store(账号键(最近区键[0]), 区);
  if (上次 <= 0) return;
  engine::save::store(账号键(最近区键[1]), 上次);
  engine::save::store(账号键(最近区键[2]), 上上次 == 区 ? -1 : 上上次);
}

std::string 通过区数获得区名(int 区) {
  区 = std::max(区, 0);
  return fmt::format("{}区{}", 区,
                     区 == 已开放区数 ? " <color=#00D40F>最新推荐</color>" : " <color=#FF0000>火爆</color>");
}

}  // namespace 登录数据
