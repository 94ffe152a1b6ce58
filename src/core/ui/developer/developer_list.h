// A developer run: DREMAUNT_DEVELOPER, or the driver's --developer. There, and only there, F12 opens a page that
// lists the older screens, which no player's road reaches; a row opens its screen in front of the page, and closing
// the screen shows the page again.
//
// A folder lists an older screen as it lists any other (`screen<突破UIBase>("突破UI", path)`); the list finds it by
// its component. `screens::developerHeads` puts screens at the head of the list, and `screens::developerInfo` gives
// a screen the info text that its row opens it with ("0" for one that shows a disciple); `developerInfoOnPress` works
// it out as the row is pressed (one of the account's own arts).
#pragma once

#include <string>
#include <vector>

#include "core/ui/screen.h"

namespace 开发者 {

// The names of the rows: the heads that are older screens, then the rest in the order listed, each once.
std::vector<std::string> 列表();

// Opens a row's screen, with its info text if it has one.
void 打开(const std::string& name);

}  // namespace 开发者

// Listens for F12 from the start, and makes the page at the first press.
class 开发者键 : public engine::Component {
 protected:
  void keyPressed(std::string_view key) override;
};

class 开发者列表C : public UI基类 {
 protected:
  void 数据填充() override;
};
