#include "standin/server/player.h"

namespace standin {

void to_json(nlohmann::json& json, const Reward& reward) { json = {reward.kind, reward.id, reward.count}; }

void from_json(const nlohmann::json& json, Reward& reward) {
  reward = {json.at(0).get<Kind>(), json.at(1).get<int>(), json.at(2).get<std::int64_t>()};
}

void Player::save() {
  for (const auto& [name, section] : sections_) {
    const auto json = section.toJson(section.state);
    if (json != section.stored) database_.setSection(id_, name, json);
  }
}

}  // namespace standin
