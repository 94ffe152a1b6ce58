// The local save: values by key, in one owner-only file that is replaced whole at every change.
// A value is anything that nlohmann-json converts: numbers, flags, texts, lists of them, records with to_json.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::save {

// Reads the save in that folder. An unreadable file is set aside, and the save starts empty.
// Until this is called, values live in memory only.
void open(const std::string& folder);
// Lets go of the folder and of what the save held, as before `open`, writing nothing.
void close();

bool has(const std::string& key);
nlohmann::json load(const std::string& key);  // Null when absent.
void store(const std::string& key, const nlohmann::json& value);
void remove(const std::string& key);

// The fallback stands in for a value that is absent or of another type.
template <class T>
T load(const std::string& key, T fallback) {
  try {
    return load(key).get<T>();
  } catch (const nlohmann::json::exception&) {
    return fallback;
  }
}

// Writes a text file of that name into the save's folder, created or replaced, as UTF-8. False when it cannot.
bool writeText(const std::string& fileName, std::string_view text);
std::string folder();  // Empty before `open`.

// A secret in a form that is safe to store: AES-GCM under this installation's own key.
std::string seal(const std::string& secret);

// Nothing if it was altered, or sealed by another installation.
std::optional<std::string> unseal(const std::string& sealed);

}  // namespace engine::save
