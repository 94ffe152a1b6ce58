/*
 * Turns property values into text and finds a record's properties by name. A float or double
 * already becomes text when its Value is built, so `text` and `integer` work on the rounded form.
 */
#include "engine/properties.h"

#include "engine/checked.h"

namespace engine {

std::string toText(float value) { return fmt::format("{:.7G}", value); }
std::string toText(double value) { return fmt::format("{:.15G}", value); }

std::string Value::text() const {
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? "true" : "false";
  if (const auto* number = std::get_if<std::int64_t>(&value_)) return std::to_string(*number);
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  return {};
}

int Value::integer() const { return parseInt(text()); }

bool Value::flag() const {
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
  fail("\"{}\" is not a flag", text());
}

Value Record::property(std::string_view name) const {
  // The first match wins. `propertiesOf` puts inherited entries before own ones, so a repeated
  // name reads the inherited one.
  for (const auto& property : properties()) {
    if (property.name == name) return property.read(*this);
  }
  fail("there is no property {}", name);
}

}  // namespace engine
