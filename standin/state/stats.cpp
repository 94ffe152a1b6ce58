/*
 * Maps the ten values to positions through one table of member pointers, which listing, indexing,
 * adding and JSON share.
 */
#include "standin/state/stats.h"

#include <nlohmann/json.hpp>

namespace standin {
namespace {

// The JSON is a bare array in this order, so moving an entry changes the meaning of values already
// stored.
constexpr std::array members = {&Stats::attack,     &Stats::defence, &Stats::health, &Stats::power, &Stats::crit,
                                &Stats::critResist, &Stats::hit,     &Stats::dodge,  &Stats::block, &Stats::guardBreak};

}  // namespace

int& Stats::primary(int type) { return *std::array{&attack, &defence, &health, &power}.at(type); }

// `guardBreak` precedes `block` here, unlike in `members`: type 4 is `guardBreak`, while `at(8)`
// is `block`.
int& Stats::secondary(int type) { return *std::array{&crit, &critResist, &hit, &dodge, &guardBreak, &block}.at(type); }

std::array<int, 10> Stats::all() const {
  std::array<int, 10> values{};
  std::ranges::transform(members, values.begin(), [this](auto member) { return this->*member; });
  return values;
}

int& Stats::at(int index) { return this->*members.at(index); }

Stats& Stats::operator+=(const Stats& other) {
  for (const auto member : members) this->*member += other.*member;
  return *this;
}

void to_json(nlohmann::json& json, const Stats& stats) { json = stats.all(); }

void from_json(const nlohmann::json& json, Stats& stats) {
  for (std::size_t i = 0; i < members.size(); ++i) stats.*members.at(i) = json.at(i).get<int>();
}

}  // namespace standin
