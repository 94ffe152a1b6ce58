/*
 * Moves a strip of text leftwards and changes its text each time it has left the screen. Loading
 * splits a text at '^' into a series; 走马灯展示 shows the next piece and loads the series again after
 * the last.
 */
#include "firstgen/pastimes/marquee_screen.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace {

// Until the server sends notices of its own, the series is this.
constexpr std::string_view 示例文字 =
    "77777777777777777777777777777777777^88888888888888888888888888888888888888888^"
    "qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq^aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa^"
    "9999qweqweqwe9qweqweqweqeqweqwesadasssssssssssssssss^ewqwweqwtasssssssssssssssssssssssssssssssss";

// Every piece, empty ones too.
std::vector<std::string> 分开(std::string_view text) {
  // "a^^b" gives "a", "" and "b"; an empty text gives one empty piece, so the result always has at
  // least one.
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (auto at = text.find('^'); at != std::string_view::npos; at = text.find('^', from)) {
    pieces.emplace_back(text.substr(from, at - from));
    from = at + 1;
  }
  pieces.emplace_back(text.substr(from));
  return pieces;
}

}  // namespace

void 走马灯UIBase::created() {
  UIBase::created();
  走马灯内容 = node().descendant("走马灯内容").text();
  走马灯背景 = node().descendant("走马灯背景");
}

void 走马灯UIBase::enabled() {
  if (首次进入读取资源) 向服务器读取走马灯信息();
}

void 走马灯UIBase::向服务器读取走马灯信息() { 走马灯资源返回处理(std::string(示例文字)); }

void 走马灯UIBase::走马灯资源返回处理(const std::optional<std::string>& 返回字节) {
  if (!返回字节) {
    弹窗提示("资源获取失败!");
    return;
  }
  engine::log("返回字节 == {}", *返回字节);
  走马灯strAry = 分开(*返回字节);
  engine::log("走马灯strAry == {}", 走马灯strAry.size());
  走马灯index = 0;
  走马灯倒计时 = 10;
}

void 走马灯UIBase::走马灯展示() {
  走马灯倒计时 = 10;
  if (走马灯strAry.empty()) return;
  走马灯内容.set(走马灯strAry.at(走马灯index));
  curX = 走马灯内容.position().x;
  走马灯背景.show();
  // The load sets the index back to 0 within this call, so the next showing finds it in range.
  // With six pieces, this happens as the sixth is shown.
  if (++走马灯index >= static_cast<int>(走马灯strAry.size())) 向服务器读取走马灯信息();
}

float 走马灯UIBase::半屏宽() const { return static_cast<float>(static_cast<int>(engine::scene::root().size().x) / 2); }

void 走马灯UIBase::重新开始() {
  走马灯内容.set("");
  走马灯背景.setPosition({半屏宽(), 0});
  走马灯展示();
}

void 走马灯UIBase::frame() {
  // An empty piece hides the strip, but curX runs on in later frames, so the next piece still gets
  // its turn.
  if (走马灯内容.get().empty() && 走马灯背景.shown()) {
    走马灯背景.hide();
    return;
  }
  curX -= 走马灯速度 * static_cast<float>(engine::time::delta().count());
  走马灯背景.setPosition({curX, 0});
  // With a half width of 540 and a strip 200 wide, the next piece comes once curX is below -940.
  if (curX < -半屏宽() - 2 * 走马灯背景.size().x) 重新开始();
}
