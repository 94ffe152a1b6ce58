#include "firstgen/server_screens/level_rewards_screen.h"

#include <fmt/core.h>

#include "core/net/answer.h"
#include "core/net/older_request.h"
#include "core/ui/ui_manager.h"
#include "shell/player/resources.h"

namespace {

constexpr std::string_view 读取失败 = "资源获取失败!";
constexpr std::string_view 领取失败 = "领取失败!";

// Before the first reward past 9 is shown and no slot is filled yet, 0 to 9 are all claimed: slot 0 then shows 9.
constexpr int 末位标签奖励 = 9;

}  // namespace

void 升级奖励UIBase::created() {
  UIBase::created();
  for (std::size_t k = 0; k < 升级奖励.size(); ++k) {
    升级奖励.at(k) = node().descendant(fmt::format("升级奖励{}", k));
    不能领奖遮挡.at(k) = node().descendant(fmt::format("不能领奖遮挡{}", k));
  }
  operation("领取奖励", [this](int index) { 领取奖励(index); });
  operation("奖励预览", [this] { 奖励预览(); });
  operation("关闭奖励预览", [this] { 关闭奖励预览(); });
  operation("CloseUI", [this] { CloseUI(); });
}

void 升级奖励UIBase::初始化() {
  if (首次进入读取资源) 向服务器读取资源信息();
  初始化页面();
}

void 升级奖励UIBase::向服务器读取资源信息() { 升级奖励情况返回处理(旧版请求::提交(旧版请求::普通帧())); }

// Bytes 0 to 3 each pack three flags, units first; byte 4 is the last reward's.
bool 升级奖励UIBase::升级奖励情况返回处理(Reply reply) {
  if (!旧版请求::够长(reply, 5, 读取失败)) return false;
  std::array<int, 13> 情况{};
  for (int k = 0; k < 4; ++k) {
    const int b = 旧版请求::字节(reply, k);
    情况.at(3 * k) = 旧版请求::个位(b);
    情况.at(3 * k + 1) = 旧版请求::十位(b);
    情况.at(3 * k + 2) = 旧版请求::百位(b);
  }
  情况.at(12) = 旧版请求::字节(reply, 4);
  升级奖励Data::奖励领取情况 = 情况;
  return true;
}

void 升级奖励UIBase::初始化页面() {
  std::size_t a = 0;
  for (int i = 0; i < static_cast<int>(奖励元宝数量.size()) && a < 升级奖励.size(); ++i) {
    if (i == 10 && a == 0) 显示奖励(a++, 末位标签奖励, false);
    if (a < 升级奖励.size() && 升级奖励Data::奖励领取情况.at(i) == 0) 显示奖励(a++, i, true);
  }
  // A slot with nothing left to offer shows nothing, and claims nothing.
  for (; a < 升级奖励.size(); ++a) {
    升级奖励.at(a).hide();
    不能领奖遮挡.at(a).hide();
    领取对应index.at(a) = -1;
  }
}

void 升级奖励UIBase::显示奖励(int 槽, int 奖励, bool 显示标签) {
  const auto 标签 = 升级奖励.at(槽).child(0);
  const bool 有标签 = 显示标签 && (奖励 == 2 || 奖励 == 9);
  标签.show(有标签);
  if (有标签) 标签.child(0).text().set(奖励 == 2 ? "V1" : "V2");
  升级奖励.at(槽).child(1).child(0).child(0).text().set(奖励元宝数量.at(奖励));
  升级奖励.at(槽).show();
  不能领奖遮挡.at(槽).show(资源管理器::等级 < 对应等级.at(奖励));
  领取对应index.at(槽) = 奖励;
}

void 升级奖励UIBase::领取奖励(int index) {
  const int r = 领取对应index.at(index);
  if (r < 0) return;
  领取index = r;
  领取奖励返回处理(旧版请求::提交(旧版请求::参数帧(对应等级.at(r))));
}

bool 升级奖励UIBase::领取奖励返回处理(Reply reply) {
  if (!旧版请求::够长(reply, 5, 领取失败) || !回复成功(reply, 领取失败)) return false;
  const int 元宝 = 旧版请求::整数(reply, 1);

  toast("恭喜宗主!获得元宝{}", 奖励元宝数量.at(领取index));
  升级奖励Data::奖励领取情况.at(领取index) = 1;
  初始化页面();
  资源管理器::更新元宝(元宝);
  return true;
}

// The whole list waits to be built until the player first asks for it.
void 升级奖励UIBase::奖励预览() {
  if (!奖励预览页面) 奖励预览页面 = 部分("奖励预览页面");
  奖励预览页面.show();
}

void 升级奖励UIBase::关闭奖励预览() {
  if (奖励预览页面) 奖励预览页面.hide();
}
