#include "standin/server/routes.h"

#include <charconv>
#include <utility>

#include <fmt/format.h>

namespace standin {
namespace {

void addOnce(auto& table, const auto& key, auto value, const std::string& label) {
  if (!table.emplace(key, std::move(value)).second) throw std::logic_error(label + " is defined twice");
}

}  // namespace

bool Arguments::empty() { return (words_ >> std::ws).eof(); }

std::string Arguments::word() {
  std::string text;
  if (!(words_ >> text)) throw std::invalid_argument("an argument is missing");
  return text;
}

std::string Arguments::rest() {
  std::string text;
  std::getline(words_ >> std::ws, text);
  return text;
}

std::int64_t Arguments::wideNumber() {
  const auto text = word();
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not a number: " + text);
  return value;
}

int Arguments::number() {
  const auto value = wideNumber();
  if (!std::in_range<int>(value)) throw std::invalid_argument(fmt::format("{} is out of range", value));
  return static_cast<int>(value);
}

void Routes::on(int command, Handler handler) {
  addOnce(handlers_, Route{command, std::nullopt}, std::move(handler), fmt::format("request {}", command));
}

void Routes::on(int command, int sub, Handler handler) {
  addOnce(handlers_, Route{command, sub}, std::move(handler), fmt::format("request {}/{}", command, sub));
}

void Routes::advert(int type, AdvertHandler handler) {
  if (!adverts_) {
    adverts_ = std::make_shared<std::map<int, AdvertHandler>>();
    on(255, 87, [adverts = adverts_](Player& player, Request& in) {
      const int claimed = in.u8();
      if (!adverts->contains(claimed)) throw std::invalid_argument(fmt::format("no advertisement of type {}", claimed));
      const int code = in.i32();
      require(code >= 10000 && code < 99999, 101);
      return adverts->at(claimed)(player, Advert{in.i16(), in.i16(), in.i16()});
    });
  }
  addOnce(*adverts_, type, std::move(handler), fmt::format("advertisement {}", type));
}

void Routes::beforeLogin(int command, std::function<Reply(Request&)> handler) {
  addOnce(beforeLogin_, command, std::move(handler), fmt::format("request {}", command));
}

void Routes::given(const std::string& name, Given apply) { addOnce(givens_, name, std::move(apply), "given " + name); }

}  // namespace standin
