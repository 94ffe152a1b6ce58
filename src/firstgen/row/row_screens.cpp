/*
 * Opens the screens behind the two hubs' buttons by looking up the pressed button's name in a
 * table. A new entry needs only a row there and a larger array size.
 */
#include "firstgen/row/row_screens.h"

#include <array>
#include <utility>

#include "core/ui/ui_manager.h"
#include "engine/log.h"

namespace {

// A hub button and the screen that it opens.
using 入口 = std::pair<std::string_view, const char*>;

constexpr std::array<入口, 7> 奇遇入口{{
    {"BTN_许愿", "许愿UI"},
    {"BTN_迎财神", "迎财神UI"},
    {"BTN_烂柯棋阵", "烂柯棋阵UI"},
    {"BTN_桃谷六仙", "桃谷六仙UI"},
    {"BTN_参拜", "参拜UI"},
    {"BTN_水阁", "水阁UI"},
    {"BTN_寒床炼功", "寒床炼功UI"},
}};

constexpr std::array<入口, 1> 历炼入口{{
    {"BTN_血战", "血战UI"},
}};

// A name without a row, such as "BTN_返回", opens nothing here and is left to the base.
template <std::size_t N>
void 打开入口(const std::array<入口, N>& 入口表, const std::string& name) {
  for (const auto& [按钮, 页面] : 入口表) {
    if (name == 按钮) UIManager::instance->OpenUI(页面);
  }
}

}  // namespace

void 奇遇UIBaseNew::点击按钮(engine::Button btn) {
  打开入口(奇遇入口, btn.name());
  UIBase::点击按钮(btn);
}

void 历炼UIBaseNew::点击按钮(engine::Button btn) {
  打开入口(历炼入口, btn.name());
  UIBase::点击按钮(btn);
}

void 阅历升级UIBase::初始化(const std::string& info) { engine::log("阅历升级弟子id{}", info); }
