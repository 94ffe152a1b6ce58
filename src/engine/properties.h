// Reading a record's values by name, so that a control can show the property that it is named after.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The shortest form, in up to 7 digits (15 for a double): 12.5, 0.1, 100.
std::string toText(float value);
std::string toText(double value);

// A property's value: absent, a flag, a number or a text.
class Value {
 public:
  Value() = default;
  Value(bool flag) : value_(flag) {}
  Value(std::integral auto number) : value_(static_cast<std::int64_t>(number)) {}
  Value(float number) : value_(toText(number)) {}
  Value(double number) : value_(toText(number)) {}
  Value(std::string text) : value_(std::move(text)) {}
  Value(std::string_view text) : value_(std::string(text)) {}
  Value(const char* text) : value_(std::string(text)) {}
  template <class T>
  Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

  bool present() const { return value_.index() != 0; }
  std::string text() const;  // Empty when absent.
  int integer() const;       // The text form, parsed.
  bool flag() const;         // Throws unless the value is a flag.

 private:
  std::variant<std::monostate, bool, std::int64_t, std::string> value_;
};

class Record;

struct Property {
  std::string_view name;
  std::function<Value(const Record&)> read;  // Called only for a property that is shown: it may send a request.
};
using Properties = std::vector<Property>;

// Something with one table of properties for its type:
//
//   const engine::Properties& 鱼饵::properties() const {
//     static const auto table = engine::propertiesOf<鱼饵>({
//         {"名字", &鱼饵::名字},
//         {"T价格", [](const 鱼饵& 饵) { return fmt::format("{}碧玉", 饵.价格); }},
//     });
//     return table;
//   }
class Record {
 public:
  virtual ~Record() = default;
  virtual const Properties& properties() const = 0;

  // Throws if there is no such property.
  Value property(std::string_view name) const;
};

// A name with a data member, a const member function or a function of the record.
template <class T>
struct PropertyOf : Property {
  template <class Getter>
  PropertyOf(std::string_view name, Getter getter)
      : Property{name,
                 [getter](const Record& record) { return Value(std::invoke(getter, static_cast<const T&>(record))); }} {
  }
};

template <class T>
Properties propertiesOf(std::initializer_list<PropertyOf<T>> own, Properties inherited = {}) {
  inherited.insert(inherited.end(), own.begin(), own.end());
  return inherited;
}

}  // namespace engine
