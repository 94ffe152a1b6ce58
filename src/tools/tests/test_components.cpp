#include "tools/tests/test_components.h"

#include "battle/replay/effects/effect_pool.h"
#include "core/account.h"
#include "core/net/gateway.h"
#include "core/net/text_road.h"
#include "engine/checked.h"
#include "engine/controls.h"
#include "engine/log.h"
#include "engine/save.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "tools/tool_settings.h"

namespace {

bool 可用键盘() { return !engine::Input::typing(); }

// A whole number of 32 bits, as a number is written: white space around it, and a sign, allowed.
bool 是数字(std::string_view 文字) {
  constexpr std::string_view 空白 = " \t\n\r\v\f";
  const auto 起 = 文字.find_first_not_of(空白);
  if (起 == std::string_view::npos) return false;
  文字 = 文字.substr(起, 文字.find_last_not_of(空白) - 起 + 1);
  if (文字.starts_with('+') && 文字.size() > 1 && 文字[1] != '-') 文字.remove_prefix(1);
  return engine::tryParseInt(文字).has_value();
}

}  // namespace

void 技能测试脚本::keyPressed(std::string_view key) {
  if (!可用键盘()) return;
  if (key == "Right") ++当前序号;
  else if (key == "Left") --当前序号;
  else if (key == "Up") 放置({0, 400});
  else if (key == "Down") 放置({0, -400});
}

void 技能测试脚本::放置(engine::Vec2 位置) {
  const auto 特效 = poolMgr::instance->获取技能特效(当前序号);
  特效.setParent(node().parent());
  特效.show();
  特效.setPosition(位置);
}

void 测试战斗C::keyPressed(std::string_view key) {
  if (key == "K" && 可用键盘()) 开启测试战斗();
}

std::optional<Frame> 测试战斗C::测试战斗帧() {
  const auto& 记录 = 存档控制器::Instance().存档文件_.角色信息;
  // A save that no login has written holds a blank record.
  if (记录.empty() || 记录.front().账号.empty()) return std::nullopt;
  const auto 账号 = engine::tryParseLong(记录.front().发送账号());
  if (!账号) return std::nullopt;
  auto frame = Frame::withoutAccount(100);
  frame.u8(4).i64(*账号).u8(0);
  return frame;
}

void 测试战斗C::开启测试战斗() {
  // What the server answers is not read.
  if (const auto frame = 测试战斗帧()) 服务器请求C::提交byte(*frame);
}

void 页面文本抓取工具::frame() {
  秒 -= static_cast<float>(engine::time::delta().count());
  if (秒 < 0) {
    秒 = 0.25f;
    抓取页面全文字();
  }
}

void 页面文本抓取工具::keyPressed(std::string_view key) {
  if (!可用键盘()) return;
  if (key == "B") 抓取页面全文字();
  else if (key == "M") 查看全列表();
}

void 页面文本抓取工具::抓取页面全文字() {
  // Every text drawn, the templates' own too; what is typed into a field (an account, a password) is not among them.
  for (const auto& 文字 : engine::scene::shownTexts()) 收集(文字);
}

void 页面文本抓取工具::收集(const std::string& 文字) {
  if (文字.empty() || dic.contains(文字) || 是数字(文字)) return;
  dic.emplace(文字, 1);
}

void 页面文本抓取工具::查看全列表() {
  std::string 全文;
  for (const auto& [文字, _] : dic) {
    engine::warn("{}", 文字);
    全文 += 文字 + "\n";
  }
  写入文件(全文, "全文案");
}

bool 页面文本抓取工具::写入文件(const std::string& text, const std::string& 标题) {
  const bool 写好 = engine::save::writeText(标题 + ".txt", text);
  if (!写好) engine::warn("{}.txt 写入失败", 标题);
  return 写好;
}

void 测试发消::发送注册() {
  const auto& 设置 = toolSettings;
  for (const auto* 命令 : {"1001^", "10011^"}) {
    engine::log("{}", 服务器请求C::向服务器发送请求(命令 + 设置.testAccount + "^" + 设置.testPassword));
  }
}
