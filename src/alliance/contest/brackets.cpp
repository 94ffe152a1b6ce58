#include "alliance/contest/brackets.h"

#include <algorithm>

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"

namespace {

using 服务器请求C::提交byte;

constexpr int 每路联盟数 = 16;

对阵表数据 读取对阵表联盟(Reply& reply) {
  对阵表数据 联盟;
  联盟.联盟ID = reply.i32();
  联盟.联盟名字 = reply.text8();
  return 联盟;
}

// Each track's positions for one round, the tracks one after another.
std::array<std::vector<int>, 4> 读取晋级位置(Reply& reply, int 每路个数) {
  std::array<std::vector<int>, 4> 位置;
  for (auto& 一路 : 位置) 一路 = reply.list(每路个数, &Reply::u8);
  return 位置;
}

void 追加(std::array<std::vector<int>, 4>& 名单, const std::array<std::vector<int>, 4>& 新位置) {
  for (std::size_t 路 = 0; 路 < 名单.size(); ++路) std::ranges::copy(新位置.at(路), std::back_inserter(名单.at(路)));
}

}  // namespace

int 宗盟赛对阵::当前轮次位置() const { return std::clamp(第二天轮次, 0, 5); }

bool 宗盟赛对阵::查看联盟对阵表接口() { return 查看联盟对阵表返回处理(提交byte(Frame(255, 70).u8(0))); }

bool 宗盟赛对阵::查看联盟对阵表返回处理(Reply reply) {
  if (!回复成功(reply, "查看联盟对阵表失败!", "查看宗盟对阵表失败!")) return false;
  std::array<std::vector<对阵表数据>, 4> 新对阵表;
  for (auto& 一路 : 新对阵表) 一路 = reply.list(每路联盟数, 读取对阵表联盟);

  对阵表list = std::move(新对阵表);
  return true;
}

bool 宗盟赛对阵::查看联盟晋级表接口() { return 查看联盟晋级表返回处理(提交byte(Frame(255, 71).u8(0))); }

// The table grows with the evening: each round decided adds its winners' positions. They are added to what an
// earlier read brought, which is harmless, as they are only ever looked up.
bool 宗盟赛对阵::查看联盟晋级表返回处理(Reply reply) {
  if (!回复成功(reply, "查看宗盟晋级表失败!")) return false;
  const int 轮次 = reply.u8();
  if (轮次 == 0) {
    第二天轮次 = 0;
    return true;
  }
  const auto 第一轮 = 读取晋级位置(reply, 8);
  const auto 第二轮 = 轮次 >= 2 ? 读取晋级位置(reply, 4) : std::array<std::vector<int>, 4>{};
  const auto 第三轮 = 轮次 >= 3 ? 读取晋级位置(reply, 2) : std::array<std::vector<int>, 4>{};
  auto 路冠军 = 第四轮晋级;
  if (轮次 >= 4) std::ranges::generate(路冠军, [&reply] { return reply.u8(); });

  第二天轮次 = 轮次;
  追加(第一轮晋级名单, 第一轮);
  追加(第二轮晋级名单, 第二轮);
  追加(第三轮晋级名单, 第三轮);
  第四轮晋级 = 路冠军;
  return true;
}

void 宗盟赛对阵::查看四强对阵表接口() { 查看四强对阵表返回处理(提交byte(Frame(255, 72).u8(0))); }

void 宗盟赛对阵::查看四强对阵表返回处理(Reply reply) {
  if (!回复成功(reply, "查看四强对阵表失败!")) return;
  auto 四强 = reply.list(4, 读取对阵表联盟);
  const int 决赛1 = reply.u8();
  const int 决赛2 = reply.u8();

  四强对阵表list = std::move(四强);
  晋级决赛1 = 决赛1;
  晋级决赛2 = 决赛2;
}

void 宗盟赛对阵::查看对阵表联盟详情接口(对阵表数据& 联盟) {
  const auto 请求 = Frame(255, 75).u8(当前查看对阵路 + 1).u8(查看对阵表index).u8(0);
  联盟详情返回处理(提交byte(请求), 联盟, true, "查看对阵表联盟详情失败!");
}

void 宗盟赛对阵::查看四强对阵表联盟详情接口(对阵表数据& 联盟) {
  联盟详情返回处理(提交byte(Frame(255, 76).u8(查看对阵表index).u8(0)), 联盟, false, "查看对阵表宗盟详情失败!");
}

// Before the first round nobody has fought yet, whatever the sixteen's reply says of their health.
void 宗盟赛对阵::联盟详情返回处理(Reply reply, 对阵表数据& 联盟, bool 首轮满血, const char* 失败提示) {
  if (!回复成功(reply, 失败提示)) return;
  std::vector<std::string> 名字;
  std::vector<int> 血量;
  for (int 剩余 = reply.u8(); 剩余 > 0; --剩余) {
    名字.push_back(reply.text8());
    血量.push_back(reply.u8());
  }
  if (首轮满血 && 第二天轮次 == 0) std::ranges::fill(血量, 100);

  联盟.掌门名字list = std::move(名字);
  联盟.掌门剩余血量list = std::move(血量);
  联盟.已读取轮数联盟情况.at(当前轮次位置()) = true;
}
