// One player's record for the length of one request: named sections, each owned by one feature.
#pragma once

#include <any>
#include <map>

#include <nlohmann/json.hpp>

#include "standin/server/database.h"

// Names the fields of a record that are saved. A field that an older file lacks keeps its default.
// It belongs in a .cpp, in the namespace of the record: in a header every includer would pay to compile it.
#define SAVED_FIELDS NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT

namespace standin {

void to_json(nlohmann::json& json, const Reward& reward);
void from_json(const nlohmann::json& json, Reward& reward);

// What stored sections parsed to, each with the text that it came from: parsing the larger sections is most of what a
// read costs, and most requests change nothing. An entry serves only while the stored text is that very text.
using ParsedSections = std::map<std::pair<Id, std::string>, std::pair<std::string, std::any>>;

class Player {
 public:
  Player(Database& database, Id id, ParsedSections* parsed = nullptr) : database_(database), id_(id), parsed_(parsed) {}
  Player(const Player&) = delete;

  Id id() const { return id_; }
  bool claimName(const std::string& name) { return database_.claimName(id_, name); }

  // The section of that name, loaded on first use; `State{}` if it was never saved. Change it in place.
  template <class State>
  State& section(const std::string& name) {
    if (!sections_.contains(name)) {
      auto stored = database_.section(id_, name);
      auto state = stored ? parsed<State>(name, *stored) : std::any(State{});
      sections_.emplace(name, Section{std::move(state), std::move(stored), &toJson<State>});
    }
    return std::any_cast<State&>(sections_.at(name).state);
  }

  // Writes the sections that changed.
  void save();

 private:
  struct Section {
    std::any state;
    std::optional<std::string> stored;
    std::string (*toJson)(const std::any&);
  };

  // A copy, which the request may change at will.
  template <class State>
  std::any parsed(const std::string& name, const std::string& text) {
    if (!parsed_) return nlohmann::json::parse(text).get<State>();
    auto& kept = (*parsed_)[{id_, name}];
    if (kept.first != text || kept.second.type() != typeid(State)) {
      auto state = nlohmann::json::parse(text).get<State>();
      kept = {text, std::move(state)};
    }
    return kept.second;
  }

  template <class State>
  static std::string toJson(const std::any& state) {
    return nlohmann::json(std::any_cast<const State&>(state)).dump();
  }

  Database& database_;
  Id id_;
  ParsedSections* parsed_;
  std::map<std::string, Section> sections_;
};

}  // namespace standin
