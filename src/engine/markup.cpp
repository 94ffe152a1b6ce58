/*
 * Cuts marked-up text into tokens, each with the source it came from and, for characters and
 * colours, the value it stands for. Parsing gathers the values into runs of one look, stripping
 * joins the values alone, and cutting a prefix joins the sources. Tokens can point into the
 * caller's text, so they must not outlive it.
 */
#include "engine/markup.h"

#include <QColor>

#include <fmt/core.h>

namespace engine {
namespace {

// "<" and a word joiner: no tag starts so, and it is drawn as a plain "<".
constexpr std::string_view kLiteralBracket = "<\u2060";

struct Token {
  enum Kind { Character, OpenColor, CloseColor, OpenBold, CloseBold } kind;
  std::string_view source;
  std::string_view value;  // The character to draw, or the colour.
};

// Takes one byte and the UTF-8 continuation bytes after it, so "€" gives three. Even broken text
// gives at least one byte, which is what ends the loops that eat their way through a text.
std::string_view firstCharacter(std::string_view text) {
  std::size_t length = 1;
  while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
  return text.substr(0, length);
}

Token firstToken(std::string_view text) {
  constexpr std::pair<std::string_view, Token::Kind> kTags[] = {
      {"</color>", Token::CloseColor}, {"<b>", Token::OpenBold}, {"</b>", Token::CloseBold}};
  constexpr std::string_view kOpenColor = "<color=";

  if (text.starts_with(kLiteralBracket)) return {Token::Character, kLiteralBracket, "<"};
  for (const auto& [tag, kind] : kTags) {
    if (text.starts_with(tag)) return {kind, tag};
  }
  if (text.starts_with(kOpenColor)) {
    // The search starts behind the tag's own bracket. Another "<" before the ">" means that the
    // tag is not closed, as in "<color=red<b>", and its bracket is then drawn.
    if (const auto end = text.find_first_of("<>", 1); end != text.npos && text[end] == '>') {
      return {Token::OpenColor, text.substr(0, end + 1), text.substr(kOpenColor.size(), end - kOpenColor.size())};
    }
  }
  return {Token::Character, firstCharacter(text), firstCharacter(text)};
}

std::vector<Token> tokens(std::string_view text) {
  std::vector<Token> found;
  while (!text.empty()) text.remove_prefix(found.emplace_back(firstToken(text)).source.size());
  return found;
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
  // Quotes around the colour are allowed. With eight digits "#11223344" becomes "#44112233".
  auto name = QString::fromUtf8(text).remove('"').trimmed();
  // Qt expects the alpha first.
  if (name.startsWith('#') && name.size() == 9) name = '#' + name.right(2) + name.mid(1, 6);
  const QColor color(name);
  if (!color.isValid()) return std::nullopt;
  return rgb(color.red(), color.green(), color.blue(), color.alpha());
}

std::string literal(std::string_view text) {
  // Brackets already guarded are first turned back, so that a second pass changes nothing.
  return replaced(replaced(text, kLiteralBracket, "<"), "<", kLiteralBracket);
}

std::string colored(std::string_view color, std::string_view text) {
  return fmt::format("<color={}>{}</color>", color, text);
}

std::vector<Run> parseMarkup(std::string_view markup) {
  std::vector<Run> runs;
  // The lowest entry stands for no colour and is never popped, so a stray closing tag does no
  // harm.
  std::vector<std::optional<Color>> colors{std::nullopt};
  int bold = 0;
  for (const auto& token : tokens(markup)) {
    switch (token.kind) {
      case Token::OpenColor: {
        const auto color = Color::parse(token.value);
        // An unreadable colour repeats the one around it, so that its closing tag has an entry of
        // its own to pop.
        colors.push_back(color ? color : colors.back());
        break;
      }
      case Token::CloseColor:
        if (colors.size() > 1) colors.pop_back();
        break;
      case Token::OpenBold: ++bold; break;
      case Token::CloseBold: bold = std::max(0, bold - 1); break;
      case Token::Character:
        // Tags that change nothing do not split a run: "a<b></b>b" stays one.
        if (runs.empty() || runs.back().color != colors.back() || runs.back().bold != (bold > 0)) {
          runs.push_back({"", colors.back(), bold > 0});
        }
        runs.back().text += token.value;
    }
  }
  return runs;
}

std::string withoutMarkup(std::string_view markup) {
  std::string drawn;
  for (const auto& token : tokens(markup)) {
    if (token.kind == Token::Character) drawn += token.value;
  }
  return drawn;
}

std::string markupPrefix(std::string_view markup, int characters) {
  std::string prefix;
  for (const auto& token : tokens(markup)) {
    // Tags behind the cut are kept too, so that what was opened is closed: two characters of
    // "<b>abc</b>" give "<b>ab</b>".
    if (token.kind != Token::Character || characters-- > 0) prefix += token.source;
  }
  return prefix;
}

std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> found;
  while (!text.empty()) text.remove_prefix(found.emplace_back(firstCharacter(text)).size());
  return found;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at the start for ever, so it leaves the text whole.
  for (auto end = text.find(separator); end != text.npos && !separator.empty(); end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  bool first = true;
  for (const auto& piece : split(text, from)) {
    if (!std::exchange(first, false)) result += to;
    result += piece;
  }
  return result;
}

}  // namespace engine
