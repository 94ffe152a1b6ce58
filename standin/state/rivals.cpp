/*
 * Invents sects and alliances by plain arithmetic on an index, so a restart yields the same ones.
 * `rivals()` is built at first use, and `rivalAlliances()` copies its members from it. Index, rank
 * and id are locked together: index 0 is rank 1 and id 900001, which lets lookups go straight to a
 * position.
 */
#include "standin/state/rivals.h"

namespace standin {
namespace {

constexpr int population = 120;
constexpr Id firstId = 900'001;

// The two lengths share no factor, so no name comes twice.
std::string sectName(int index) {
  static constexpr std::array places = {"凌霄", "听雪", "紫竹", "沧浪", "落霞", "玄冰", "栖云", "焚天", "碧落", "问心",
                                        "流萤", "太虚", "青崖", "归鸿", "烟雨", "赤松", "望舒", "枕石", "扶摇", "漱玉",
                                        "寒江", "丹枫", "星河", "抱朴", "惊蛰", "鹿鸣", "忘川", "白露", "长风"};
  static constexpr std::array halls = {"宗", "阁", "山庄", "门", "谷", "宫", "书院"};
  // With 29 places and 7 halls, names would repeat only after 203 sects, well above the
  // population. Index 29 takes the first place again, but with the second hall.
  return std::string(places.at(index % places.size())) + halls.at(index % halls.size());
}

// The ids must run from 1 without gaps, because both filling and lookup use id - 1 as the
// position.
std::vector<RivalAlliance> emptyAlliances() {
  return {
      {1, "九霄盟", 8, "九霄之上，唯我同盟。"},       {2, "山海会", 7, "山海皆可平，来者皆是客。"},
      {3, "万兽殿", 7, "爱灵兽的道友，都是一家人。"}, {4, "逍遥游", 6, "不问胜负，只求逍遥。"},
      {5, "同舟社", 5, "每日捐献，风雨同舟。"},       {6, "剑胆琴心", 5, "以剑会友，以琴知心。"},
      {7, "桃花坞", 4, "桃花树下，等你来喝一杯。"},   {8, "北斗联盟", 4, "七星连珠，共战天梯。"},
      {9, "闲云野鹤", 3, "上线随缘，聊天管够。"},     {10, "百草堂", 2, "新人有人带，丹药有人分。"},
      {11, "夜航船", 2, "夜里修行的道友请上船。"},    {12, "初心小筑", 1, "刚刚开张，虚位以待。"},
  };
}

// The twelve strongest lead an alliance each. Of the others, one in five has joined none.
int allianceOf(int index) {
  constexpr int alliances = 12;
  return index >= alliances && index % 5 == 0 ? 0 : 1 + index % alliances;
}

Rival invent(int index) {
  // Multiplying before dividing keeps the fall at seven levels per ten sects: index 119 gives 88 -
  // 83 = 5.
  const int level = 88 - index * 7 / 10;
  const int alliance = allianceOf(index);
  return {.id = firstId + index,
          .rank = index + 1,
          .name = sectName(index),
          .level = level,
          .vip = 1 + level / 10 + index * 7 % 4,
          .zone = 1 + (index + index / 4) % 3,
          .face = {1 + index % 2, index % 3, index % 5, index / 2 % 4, index * 3 / 2 % 8, index / 3 % 6, index / 5 % 6,
                   index * 5 / 2 % 6},
          .alliance = alliance,
          .contribution = alliance == 0 ? 0 : level * 40 + index * 37 % 200};
}

}  // namespace

const std::vector<Rival>& rivals() {
  static const auto all = [] {
    std::vector<Rival> sects;
    for (int index = 0; index < population; ++index) sects.push_back(invent(index));
    return sects;
  }();
  return all;
}

const std::vector<RivalAlliance>& rivalAlliances() {
  static const auto all = [] {
    auto alliances = emptyAlliances();
    // Going by rank puts the leader first: indices 0 to 11 fill alliances 1 to 12 before index 12
    // comes back to alliance 1.
    for (const auto& one : rivals()) {
      if (one.alliance != 0) alliances.at(one.alliance - 1).members.push_back(one);
    }
    return alliances;
  }();
  return all;
}

const Rival& rival(Id id) {
  require(id >= firstId && id < firstId + population);
  return rivals().at(id - firstId);
}

// Rank 0 or 121 becomes an id just outside the range, which `rival` refuses.
const Rival& rivalAtRank(int rank) { return rival(firstId + rank - 1); }

const RivalAlliance& rivalAlliance(int id) {
  require(id >= 1 && id <= std::ssize(rivalAlliances()));
  return rivalAlliances().at(id - 1);
}

std::vector<Rival> rivalsNear(int level, int count) {
  auto near = rivals();
  // Stable, so equal distances favour the stronger sect. For level 80 and a count of 2, rank 13
  // matches exactly and rank 11, at level 81, wins the tie at distance 1; the last sort returns
  // them as 11, 13.
  std::ranges::stable_sort(near, {}, [&](const Rival& one) { return std::abs(one.level - level); });
  near.resize(std::clamp(count, 0, population));
  std::ranges::sort(near, {}, &Rival::rank);
  return near;
}

std::vector<Rival> rivalsWithoutAlliance() {
  auto free = rivals();
  std::erase_if(free, [](const Rival& one) { return one.alliance != 0; });
  return free;
}

Team teamOf(const Rival& rival) { return rivalTeam(rival.rank * 11, rival.level); }

std::array<int, 7> lineupOf(const Rival& rival) {
  std::array<int, 7> kinds{};
  std::ranges::transform(teamOf(rival).fighters, kinds.begin(), &Fighter::kind);
  return kinds;
}

}  // namespace standin
