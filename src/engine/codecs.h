// Bytes and their encodings: gzip, Base64, hex, DES.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline Bytes toBytes(std::string_view text) { return {text.begin(), text.end()}; }

// Bytes that are not UTF-8 become the replacement character.
std::string utf8(ByteView bytes);

std::string toBase64(ByteView bytes);
Bytes fromBase64(std::string_view text);
std::string toHex(ByteView bytes);
Bytes fromHex(std::string_view text);  // Spaces are skipped.

Bytes gzip(ByteView bytes);

// The content of the gzip member at the start, or nothing if it has not ended yet. Bytes behind it are ignored.
// Throws for data that is not gzip, and for content longer than the limit.
std::optional<Bytes> gunzip(ByteView packed, std::size_t limit);

// DES in CBC mode with PKCS #7 padding. Key and vector are eight bytes each.
Bytes encryptDes(ByteView plain, std::string_view key, std::string_view vector);
// Throws for a cipher text that is not whole blocks, or whose padding is wrong.
Bytes decryptDes(ByteView cipher, std::string_view key, std::string_view vector);

}  // namespace engine
