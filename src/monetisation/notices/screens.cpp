#include "core/ui/registry.h"
#include "monetisation/notices/announcements_screen.h"
#include "monetisation/notices/flip_cards_screen.h"
#include "monetisation/notices/letters_screen.h"
#include "monetisation/notices/server_notice_screen.h"

namespace screens {

void monetisation_notices() {
  module<公告C>("公告");
  module<传书C>("传书");
  module<登录翻牌C>("登录翻牌");
  module<全服公告C>("全服公告");
}

}  // namespace screens
