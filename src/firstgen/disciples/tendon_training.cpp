/*
 * Applies tendon training to a disciple and keeps the list of items put aside for it. The screen
 * fills that list, takes its total experience from get易筋道具经验加成, hands it to 易筋修炼弟子, and then
 * clears the list itself. Thresholds come from 易筋层阈值 alone, so the preview and the training agree
 * on them.
 */
#include "firstgen/disciples/tendon_training.h"

#include <algorithm>
#include <numeric>

#include "firstgen/disciples/old_store.h"
#include "shell/player/resources.h"

namespace 弟子管理器 {

bool 返回易筋修炼_银两是否满足(int id道具, int num) {
  // One item of 5 experience costs 5 × 1 × 2000 = 10000 silver.
  const auto price = static_cast<std::int32_t>(易筋Config::get易筋提升data(id道具).提升数值 * num * 2000);
  return 资源管理器::银两 >= price;
}

bool 返回是否修炼满级(int Max经验, int id道具, int num) {
  return 易筋Config::get易筋提升data(id道具).提升数值 * num >= Max经验;
}

int 易筋层阈值(const 易筋data& stage, int 层) { return stage.Max_初始修炼进度 + stage.each_修炼进度 * 层; }

// Counts from layer 0, whatever has been gained: for 350 rising by 25 over eight layers it is
// 3500, or 700 items of 5.
int 返回弟子易筋满级经验(const 易筋data& stage) {
  int total = 0;
  for (int 层 = 0; 层 < stage.Max易筋等级; ++层) total += 易筋层阈值(stage, 层);
  return total;
}

void 易筋修炼弟子(int id弟子, int 当前易筋index, int add经验) {
  const auto d = 弟子Model::getId获取当前已有弟子(id弟子);
  // The id is compared because the lookup may hand back a record that is not the one asked for.
  if (d->id != id弟子 || 当前易筋index < 0 || 当前易筋index >= static_cast<int>(d->弟子易筋数据.size())) return;
  auto& stage = d->弟子易筋数据.at(当前易筋index);
  if (stage.易筋修炼情况 == 易筋满足枚举::已修炼完成) return;
  stage.Now_修炼进度 += add经验;
  // One call can finish several layers. From nothing, 800 experience pays 350 and 375, leaving 75
  // towards the 400 of layer 2. Each threshold and gain is read before the layer count rises.
  while (stage.Now易筋等级 < stage.Max易筋等级 && stage.Now_修炼进度 >= 易筋层阈值(stage, stage.Now易筋等级)) {
    stage.Now_修炼进度 -= 易筋层阈值(stage, stage.Now易筋等级);
    const auto& [amount, stat] = stage.提升属性.at(stage.Now易筋等级);
    弟子Model::add弟子属性(id弟子, stat, static_cast<float>(amount));
    // The gain has already gone to the disciple's stats; these sums record the share that came
    // from tendons, which the screen shows.
    switch (stat) {
      case 增加属性枚举::Hp: d->hp易筋 += amount; break;
      case 增加属性枚举::ATK: d->atk易筋 += amount; break;
      case 增加属性枚举::Def: d->def易筋 += amount; break;
      case 增加属性枚举::NeiLi: d->neili易筋 += amount; break;
      default: break;
    }
    if (++stage.Now易筋等级 == stage.Max易筋等级) {
      stage.易筋修炼情况 = 易筋满足枚举::已修炼完成;
      // Stages are reported counting from 1, as the next stage's condition expects.
      弟子Model::更新当前易筋领悟状态(id弟子, 易筋更新枚举::易筋领悟, static_cast<float>(当前易筋index + 1));
    }
  }
}

}  // namespace 弟子管理器

namespace 弟子Model {

void Clear易筋添加道具() { 易筋添加道具.clear(); }

void Add易筋添加道具(int id道具, int num) {
  const auto found = std::ranges::find(易筋添加道具, id道具, &易筋提升data::id道具);
  if (found != 易筋添加道具.end()) found->总数量 += num;
  else 易筋添加道具.push_back({id道具, 易筋Config::get易筋提升data(id道具).提升数值, num});
}

void del易筋添加道具(int id道具, int num) {
  const auto found = std::ranges::find(易筋添加道具, id道具, &易筋提升data::id道具);
  if (found == 易筋添加道具.end()) return;
  // An entry that would fall below 1 is removed, so taking items away leaves no empty entries.
  if (found->总数量 - num < 1) 易筋添加道具.erase(found);
  else found->总数量 -= num;
}

int get易筋道具经验加成() {
  return std::accumulate(易筋添加道具.begin(), 易筋添加道具.end(), 0,
                         [](int sum, const 易筋提升data& e) { return sum + e.总数量 * e.提升数值; });
}

易筋提升data getId易筋添加某道具(int id道具) {
  const auto found = std::ranges::find(易筋添加道具, id道具, &易筋提升data::id道具);
  // An absent item gives a count of 0, so callers can read 总数量 without a check. The result is a
  // copy: changing it leaves the list as it was.
  return found == 易筋添加道具.end() ? 易筋提升data{0, 0, 0} : *found;
}

std::vector<易筋提升data>& get易筋添加道具() { return 易筋添加道具; }

}  // namespace 弟子Model
