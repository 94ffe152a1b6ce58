/*
 * Converts bytes to and from text encodings through Qt, packs and unpacks gzip through zlib, and
 * runs DES through OpenSSL. Each function reads its input from a view and returns a result that
 * owns its memory. Library handles are held together with the function that releases them, because
 * failures leave by exception.
 */
#include "engine/codecs.h"

#include <QString>

#include <openssl/evp.h>
#include <openssl/provider.h>
#define ZLIB_CONST
#include <zlib.h>

#include "engine/checked.h"
#include "engine/private/owned.h"

namespace engine {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own format.
constexpr int kGzipWindow = 16 + MAX_WBITS;

QByteArray toQt(ByteView bytes) { return QByteArrayView(bytes.data(), bytes.size()).toByteArray(); }
QByteArray toQt(std::string_view text) { return QByteArrayView(text).toByteArray(); }
Bytes fromQt(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

std::string utf8(ByteView bytes) { return QString::fromUtf8(toQt(bytes)).toStdString(); }
std::string toBase64(ByteView bytes) { return toQt(bytes).toBase64().toStdString(); }
Bytes fromBase64(std::string_view text) { return fromQt(QByteArray::fromBase64(toQt(text))); }
std::string toHex(ByteView bytes) { return toQt(bytes).toHex().toStdString(); }
Bytes fromHex(std::string_view text) { return fromQt(QByteArray::fromHex(toQt(text))); }

Bytes gzip(ByteView bytes) {
  z_stream stream{.next_in = bytes.data(), .avail_in = static_cast<uInt>(bytes.size())};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    fail("gzip cannot start");
  }
  const Owned<z_stream, deflateEnd> end(&stream);
  // deflateBound gives the largest size the result can have, so a single deflate call with
  // Z_FINISH can complete. The surplus is cut off at the end.
  Bytes packed(deflateBound(&stream, bytes.size()));
  stream.next_out = packed.data();
  stream.avail_out = packed.size();
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) fail("gzip failed");
  packed.resize(stream.total_out);
  return packed;
}

std::optional<Bytes> gunzip(ByteView packed, std::size_t limit) {
  z_stream stream{.next_in = packed.data(), .avail_in = static_cast<uInt>(packed.size())};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) fail("gzip cannot start");
  const Owned<z_stream, inflateEnd> end(&stream);
  Bytes content;
  while (true) {
    std::array<std::uint8_t, 16384> chunk;
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    const int status = inflate(&stream, Z_NO_FLUSH);
    // avail_out counts the unused end of the chunk: with 384 bytes left of 16384, the first 16000
    // are appended.
    content.insert(content.end(), chunk.begin(), chunk.end() - stream.avail_out);
    // Tested after each chunk, so overlong content is given up at most one chunk past the limit
    // instead of being unpacked whole.
    if (content.size() > limit) fail("gzip content is longer than {} bytes", limit);
    if (status == Z_STREAM_END) return content;
    // zlib can make no progress: the input ran out before the member ended. Empty input ends here
    // too.
    if (status == Z_BUF_ERROR) return std::nullopt;
    if (status != Z_OK) fail("not gzip data");
  }
}

namespace {

Bytes runDes(bool encrypting, ByteView input, std::string_view key, std::string_view vector) {
  constexpr std::size_t kBlock = 8;
  if (key.size() != kBlock || vector.size() != kBlock) fail("DES needs a key and a vector of eight bytes");

  // The legacy provider stays in a context of its own, away from the ciphers that protect secrets.
  const Owned<OSSL_LIB_CTX, OSSL_LIB_CTX_free> library(OSSL_LIB_CTX_new());
  // DES-CBC comes from this provider, so it must be loaded before the cipher is fetched. Locals
  // are destroyed in reverse order, so the library context, declared first, outlives the provider
  // and the cipher.
  const Owned<OSSL_PROVIDER, OSSL_PROVIDER_unload> legacy(OSSL_PROVIDER_load(library.get(), "legacy"));
  const Owned<EVP_CIPHER, EVP_CIPHER_free> des(EVP_CIPHER_fetch(library.get(), "DES-CBC", nullptr));
  const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());

  // Padding adds one to eight bytes: 5 bytes encrypt to 8, and 8 bytes to 16. One block more than
  // the input is enough.
  Bytes output(input.size() + kBlock);
  int body = 0, tail = 0;
  if (!des || !EVP_CipherInit(context.get(), des.get(), toBytes(key).data(), toBytes(vector).data(), encrypting)) {
    fail("DES is not available");
  }
  if (!EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), input.size()) ||
      !EVP_CipherFinal(context.get(), output.data() + body, &tail)) {
    fail("the DES cipher text is damaged");
  }
  // Only now is the true length known: what the update wrote plus what the final call added.
  output.resize(body + tail);
  return output;
}

}  // namespace

Bytes encryptDes(ByteView plain, std::string_view key, std::string_view vector) {
  return runDes(true, plain, key, vector);
}

Bytes decryptDes(ByteView cipher, std::string_view key, std::string_view vector) {
  return runDes(false, cipher, key, vector);
}

}  // namespace engine
