/*
 * Writes a disciple's bonds into numbered texts, as bare names or as lines with descriptions. A
 * lookup goes from the disciple to its bond ids and from there to the bond's record; a gap in
 * either step gives null and so an empty text. The activation array runs parallel to the bond ids
 * and decides only the weight or colour of a line.
 */
#include "battle/lineup/bond_lines.h"

#include "core/ui/ui_manager.h"
#include "data/bond_table.h"

namespace 缘分行 {
namespace {

using engine::Color;
using namespace GameConfig;

constexpr auto 缘分激活颜色 = Color::white, 缘分未激活颜色 = Color::rgb(129, 129, 129);
constexpr auto 缘分详情激活颜色 = Color::black, 缘分详情未激活颜色 = Color::rgb(111, 111, 111);

// Null where the disciple has no bond.
const 缘分data* 缘分(int 弟子ID, int 序号) {
  if (!弟子_缘分config.contains(弟子ID)) return nullptr;
  const auto found = 缘分config.find(弟子_缘分config.at(弟子ID).缘分ID.at(序号));
  return found == 缘分config.end() ? nullptr : &found->second;
}

std::string 名字(int 弟子ID, int 序号) {
  const auto* 记录 = 缘分(弟子ID, 序号);
  return 记录 ? 记录->缘分名字 : "";
}

}  // namespace

// Judges by the first bond alone: if its id has no record, the disciple counts as having none.
bool 有缘分(int 弟子ID) { return 缘分(弟子ID, 0) != nullptr; }

void 填充加粗名字(const BoundControls& 页面, int 弟子ID, const 激活情况& 激活) {
  for (int i = 0; i < 6; ++i) {
    const auto 文字 = 名字(弟子ID, i);
    // An empty name gets no bold tags, so its text is really empty even if the entry is active.
    页面.text(fmt::format("缘分{}", i + 1)).set(激活.at(i) != 0 && !文字.empty() ? "<b>" + 文字 + "</b>" : 文字);
  }
}

void 填充着色名字(const BoundControls& 页面, int 弟子ID, const 激活情况& 激活) {
  for (int i = 0; i < engine::count(激活); ++i) {
    const auto 行 = 页面.text(fmt::format("缘分{}", i + 1));
    行.set(名字(弟子ID, i));
    行.setColor(激活.at(i) != 0 ? 缘分激活颜色 : 缘分未激活颜色);
  }
}

void 查看缘分详情(const BoundControls& 页面, int 弟子ID, const std::string& 标题, const 激活情况& 激活) {
  if (!弟子_缘分config.contains(弟子ID)) return toast("灵兽羁绊暂未开放");
  页面.panel("缘分详情").show();
  页面.text("缘分标题").set(标题);
  for (int i = 0; i < engine::count(激活); ++i) {
    // The texts count from 1 and the bonds from 0, so bond 0 goes to 缘分描述1.
    const auto 行 = 页面.text(fmt::format("缘分描述{}", i + 1));
    const auto* 记录 = 缘分(弟子ID, i);
    行.set(记录 ? fmt::format("【{}】:{}", 记录->缘分名字, 记录->缘分描述) : "");
    行.setColor(激活.at(i) != 0 ? 缘分详情激活颜色 : 缘分详情未激活颜色);
  }
}

}  // namespace 缘分行
