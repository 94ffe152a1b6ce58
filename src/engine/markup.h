// Text and its markup, which is <color=…> and <b>, nested as one likes. Anything else is shown as it is written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"

namespace engine {

// For what another player wrote: shown letter for letter, even when joined with markup.
std::string literal(std::string_view text);

// "<color=" color ">" text "</color>". An empty colour leaves the text in the colour around it.
std::string colored(std::string_view color, std::string_view text);

struct Run {
  std::string text;
  std::optional<Color> color;
  bool bold = false;

  bool operator==(const Run&) const = default;
};
std::vector<Run> parseMarkup(std::string_view markup);

// The text as it is drawn.
std::string withoutMarkup(std::string_view markup);

// The first characters of the text as it is drawn, with their markup.
std::string markupPrefix(std::string_view markup, int characters);

// The characters of a UTF-8 text, one string each.
std::vector<std::string> characters(std::string_view text);

// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replaced(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
