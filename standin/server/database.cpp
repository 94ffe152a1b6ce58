/*
 * Stores accounts, sessions, taken names and player state in one SQLite file, whose tables the
 * constructor creates before anything else can use them. A login compares the password with a
 * salted hash and then opens a session, whose token later requests must show. Player state is JSON
 * text, one row per player and named section. Callers that need several changes to stand or fall
 * together wrap them in transaction.
 */
#include "standin/server/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace standin {
namespace {

// Runs at each start, so the tables are created only if absent. The primary keys carry rules: one
// session per account, one name per player. With WAL and NORMAL a power cut may lose the latest
// commits but doesn't corrupt the file.
constexpr auto schema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS accounts (account INTEGER PRIMARY KEY, salt BLOB NOT NULL, hash BLOB NOT NULL);
  CREATE TABLE IF NOT EXISTS sessions (account INTEGER PRIMARY KEY, player INTEGER NOT NULL, token INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS names (player INTEGER PRIMARY KEY, zone INTEGER NOT NULL, name TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS sections (player INTEGER, name TEXT, json TEXT NOT NULL, PRIMARY KEY (player, name));
)";

// Far fewer rounds than a public server needs: every tour starts a stand-in and logs in.
constexpr int hashRounds = 20'000;

// Binds the values to the question marks in order. SQLite numbers them from 1, and the comma fold
// runs left to right, so the raised index always fits its value.
template <class... Values>
SQLite::Statement statement(SQLite::Database& sql, const char* text, const Values&... values) {
  SQLite::Statement result(sql, text);
  int index = 0;
  (result.bind(++index, values), ...);
  return result;
}

// Throws when there is no randomness, so that a salt or token never consists of the zeros the
// buffer starts with.
Bytes randomBytes(int count) {
  Bytes bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1) throw std::runtime_error("no randomness");
  return bytes;
}

// The round count and the hash length aren't stored with the account. Changing either makes the
// existing hashes stop matching, and their passwords fail.
Bytes hashPassword(std::string_view password, const Bytes& salt) {
  Bytes hash(32, '\0');
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), hashRounds,
                        EVP_sha256(), static_cast<int>(hash.size()),
                        reinterpret_cast<unsigned char*>(hash.data())) != 1) {
    throw std::runtime_error("cannot hash the password");
  }
  return hash;
}

}  // namespace

Database::Database(const std::string& file)
    : sql_(std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
  sql_->exec(schema);
}

Database::~Database() = default;

void Database::transaction(const std::function<void()>& work) {
  // If the work throws, commit is never reached and the destructor rolls back. SQLite doesn't nest
  // transactions, so the work must not call this method again.
  SQLite::Transaction open(*sql_);
  work();
  open.commit();
}

bool Database::hasAccount(Id account) {
  return statement(*sql_, "SELECT 1 FROM accounts WHERE account = ?", account).executeStep();
}

// Each account gets its own salt, so equal passwords give different hashes. An account that exists
// already breaks the primary key and throws, which is why callers ask hasAccount first.
void Database::addAccount(Id account, std::string_view password) {
  const auto salt = randomBytes(16);
  const auto hash = hashPassword(password, salt);
  auto insert = statement(*sql_, "INSERT INTO accounts VALUES (?, ?, ?)", account);
  // The blobs are bound with their sizes, since random bytes may hold zeros that would end a plain
  // string early.
  insert.bind(2, salt.data(), static_cast<int>(salt.size()));
  insert.bind(3, hash.data(), static_cast<int>(hash.size()));
  insert.exec();
}

bool Database::passwordMatches(Id account, std::string_view password) {
  auto row = statement(*sql_, "SELECT salt, hash FROM accounts WHERE account = ?", account);
  if (!row.executeStep()) return false;
  const auto offered = hashPassword(password, row.getColumn(0).getString());
  const auto stored = row.getColumn(1).getString();
  // CRYPTO_memcmp reads the same length from both sides, so the sizes must be equal first. Its
  // time doesn't depend on where the bytes differ.
  return offered.size() == stored.size() && CRYPTO_memcmp(offered.data(), stored.data(), stored.size()) == 0;
}

int Database::openSession(Id player) {
  // Setting the lowest bit rules out 0: a random 6 becomes 7, and a 7 stays.
  const int token = Request(randomBytes(4)).i32() | 1;  // never 0, which the client sends before it has entered
  // The account is the key, so a new login replaces the old session, even one in another zone, and
  // the earlier token stops matching.
  statement(*sql_, "REPLACE INTO sessions VALUES (?, ?, ?)", accountOf(player), player, token).exec();
  return token;
}

bool Database::sessionMatches(Id player, int token) {
  return statement(*sql_, "SELECT 1 FROM sessions WHERE player = ? AND token = ?", player, token).executeStep();
}

// Names are unique within a zone, not across zones. The player's own row is left out of the
// search, so claiming the same name again succeeds.
bool Database::claimName(Id player, const std::string& name) {
  const auto taken = "SELECT 1 FROM names WHERE zone = ? AND name = ? AND player <> ?";
  if (statement(*sql_, taken, zoneOf(player), name, player).executeStep()) return false;
  // Replaces the player's earlier name, which others may then claim.
  statement(*sql_, "REPLACE INTO names VALUES (?, ?, ?)", player, zoneOf(player), name).exec();
  return true;
}

// There is no table of players: one exists once a first section has been saved.
bool Database::hasPlayer(Id player) {
  return statement(*sql_, "SELECT 1 FROM sections WHERE player = ?", player).executeStep();
}

// An empty result means that the section was never saved, as the json column can't be null.
std::optional<std::string> Database::section(Id player, const std::string& name) {
  auto row = statement(*sql_, "SELECT json FROM sections WHERE player = ? AND name = ?", player, name);
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getString();
}

void Database::setSection(Id player, const std::string& name, const std::string& json) {
  statement(*sql_, "REPLACE INTO sections VALUES (?, ?, ?)", player, name, json).exec();
}

}  // namespace standin
