#include "standin/server/envelope.h"

#include <openssl/evp.h>

#include "engine/codecs.h"

namespace standin {
namespace {

constexpr std::size_t versionSize = 7;
constexpr std::size_t tokenSize = 4;
constexpr std::size_t lengthSize = 4;
constexpr std::uint32_t longestTextPacket = 64 * 1024;
constexpr std::size_t longestLine = 64 * 1024;

std::optional<Bytes> decodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  Bytes decoded(text.size() / 4 * 3, '\0');
  const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                                   reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // The decoder counts the padding as zero bytes.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  if (size < padding) return std::nullopt;
  decoded.resize(size - padding);
  return decoded;
}

}  // namespace

std::optional<Packet> openPacket(std::string_view received) {
  if (received.size() < tokenSize) return std::nullopt;
  const int token = Request(Bytes(received.substr(received.size() - tokenSize))).i32();
  received.remove_suffix(tokenSize);

  const auto digits = std::to_string(token);
  if (!received.ends_with(digits)) return std::nullopt;
  received.remove_suffix(digits.size());

  const auto body = decodeBase64(received);
  if (!body || body->size() <= versionSize) return std::nullopt;
  const auto frameSize = body->size() - versionSize;
  return Packet{body->substr(0, frameSize), body->substr(frameSize), token};
}

Bytes gzip(std::string_view reply) {
  const auto packed = engine::gzip(engine::toBytes(reply));
  return {packed.begin(), packed.end()};
}

std::optional<std::string> openTextPacket(std::string_view received) {
  if (received.size() < lengthSize) return std::nullopt;
  const auto length = static_cast<std::uint32_t>(Request(Bytes(received.substr(0, lengthSize))).i32());
  if (length > longestTextPacket) throw std::length_error("the text line is too long");
  if (received.size() < lengthSize + length) return std::nullopt;
  const auto line = engine::gunzip(engine::toBytes(received.substr(lengthSize, length)), longestLine);
  if (!line) throw std::invalid_argument("the text line is not gzip");
  return std::string(line->begin(), line->end());
}

Bytes textPacket(std::string_view line) {
  const auto packed = gzip(line);
  return Reply().i32(static_cast<std::int32_t>(packed.size())).data() + packed;
}

}  // namespace standin
