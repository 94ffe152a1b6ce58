/*
 * Answers what a kind is and how strong it grows, from the client's tables and from arithmetic on
 * the kind's number and quality. Nothing is stored: the same kind gives the same values each time,
 * so a changed formula changes the pieces and disciples that players already own. For a disciple
 * the quality and number pick a talent art, the art and the breakthrough slots pick a role, and
 * the role splits the total growth.
 */
#include "standin/state/kinds.h"

#include "data/art_table.h"
#include "data/game_config.h"

namespace standin {
namespace {

// The order is that of the growth arrays, which are indexed by these values.
enum Primary { attack, defence, health, power };

template <class Value>
Value byQuality(品质 quality, Value gold, Value purple, Value blue) {
  // Any quality other than purple and blue takes the gold value.
  return quality == 品质::紫色 ? purple : quality == 品质::蓝色 ? blue : gold;
}

// The golden talent arts from 0 to 16 were written for the disciples from 1000 on; most later ones are unused.
int talentArtOf(int kind, 品质 quality) {
  if (kind == 1032 || kind == 1041) return kind - 1000;
  constexpr std::array blueArts = {83, 88, 90, 92, 94};
  const int number = kind % 1000;
  // Gold lands on 0 to 16, purple on 42 to 82; a blue number 7 takes index 2, which is art 90.
  return byQuality(quality, number % 17, 42 + number % 41, blueArts.at(number % blueArts.size()));
}

Role roleOf(int kind, int talentArt) {
  // The art decides first, so the slots count only for a physical one.
  if (武功Config::查看天赋武功元数据(talentArt).是否物理技能 == 0) return Role::power;
  // Those whose breakthrough slots lean to blocking and resisting are the defenders.
  const auto slots = GameConfig::get弟子元Data(kind).二级属性槽位();
  const auto sturdy = std::ranges::count_if(slots, [](const auto& slot) {
    return slot.类型 == GameConfig::二级属性::格挡 || slot.类型 == GameConfig::二级属性::防暴;
  });
  return sturdy >= 4 ? Role::defence : Role::attack;
}

std::array<float, 4> sharesOf(Role role) {
  // Each row adds up to 1, so a role shifts the total growth about without changing its size.
  if (role == Role::attack) return {0.32f, 0.16f, 0.40f, 0.12f};
  if (role == Role::defence) return {0.20f, 0.26f, 0.44f, 0.10f};
  return {0.16f, 0.14f, 0.38f, 0.32f};
}

// What the base line and the panel line of an art raise.
std::pair<Primary, Primary> primariesOf(武功Config::心得类型 insight) {
  using enum 武功Config::心得类型;
  switch (insight) {
    case 防: return {defence, defence};
    case 血: return {health, health};
    case 内: return {power, power};
    case 内血: return {power, health};
    case 攻血: return {attack, health};
    case 防血: return {defence, health};
    default: return {attack, attack};
  }
}

}  // namespace

bool isDiscipleKind(int kind) { return GameConfig::弟子config.contains(kind); }
bool isEquipmentKind(int kind) { return GameConfig::装备config.contains(std::to_string(kind)); }
// Arts count from 1, so the last kind equals the table's size; items count from 0.
bool isArtKind(int kind) { return kind >= 1 && kind <= std::ssize(武功Config::武功元数据字典); }
bool isItem(int id) { return id >= 0 && id < std::ssize(GameConfig::道具配置); }

int discipleGrade(int kind) { return std::min(static_cast<int>(GameConfig::get弟子元Data(kind).品质), 2); }

// The sum of the four growths is what the client grades: S for gold, A or B+ for purple, B for blue.
Growth growthOf(int discipleKind) {
  const auto quality = GameConfig::get弟子元Data(discipleKind).品质;
  const int spread = discipleKind * 5 % 8;
  const float total = byQuality(quality, 31.0f + spread, 21.0f + spread, 14.0f + spread / 2.0f);

  Growth growth{.talentArt = talentArtOf(discipleKind, quality), .expBase = byQuality(quality, 100, 80, 60)};
  // Needs the talent art set just above.
  growth.role = roleOf(discipleKind, growth.talentArt);
  for (std::size_t i = 0; i < growth.perLevel.size(); ++i) {
    // Rounds to the nearest half. A gold attacker with spread 0 has a total of 31: attack 9.92
    // becomes 10, health 12.4 becomes 12.5, and they start at 100 and 375.
    growth.perLevel.at(i) = std::round(total * sharesOf(growth.role).at(i) * 2) / 2;
    growth.initial.at(i) = growth.perLevel.at(i) * (i == health ? 30 : 10);
  }
  return growth;
}

int expToPass(int discipleKind, int level) {
  return static_cast<int>(GameConfig::get升级经验倍数(level) * growthOf(discipleKind).expBase);
}

EquipmentValues equipmentValues(int kind) {
  const auto& row = GameConfig::get装备元Data(kind);
  const int spread = kind % 5;
  const int scale = row.类型 == 装备类型::饰品 ? 2 : 1;
  // A gold weapon of kind 13 has spread 3: it starts at 115 and gains 11 per level. An ornament
  // gets double.
  return {static_cast<int>(row.类型), scale * (byQuality(row.品质, 100, 60, 30) + 5 * spread),
          scale * (byQuality(row.品质, 10, 6, 3) + spread / 2)};
}

ArtValues artValues(int kind) {
  const auto& row = 武功Config::查看元数据(kind);
  const auto [main, second] = primariesOf(row.心得类型);
  const int size = byQuality(row.品质, 10, 6, 3);
  const int extra = byQuality(row.品质, 30, 15, 0);
  const float share = byQuality(row.品质, 0.1f, 0.0f, 0.0f);
  // A gold art of kind 23 starts its base line at 115 and gains 20 per step. Only gold has a
  // share, and blue's secondary line stays at 0.
  return {.base = {main, 10 * size + 5 * (kind % 4), 2 * size},
          .panel = {second, 5 * size, 3 * size},
          .secondary = {kind % 6, extra, extra / 3},
          .share = {main, share, share}};
}

}  // namespace standin
