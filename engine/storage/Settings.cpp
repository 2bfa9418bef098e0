/*
 * Keeps the settings in a map in memory and stores the changed ones through `SettingsFile`. The
 * setters mark keys in `m_uncommittedKeys`, `commit` writes those, and `flush` also waits for the
 * disk. When the file cannot be loaded, `m_file` stays empty and the store goes on in memory
 * alone. Trouble goes through `report` to the handler, or waits in `m_untoldTrouble` until there
 * is one.
 */
#include "engine/storage/Settings.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/StoreTrouble.h"

namespace engine {
namespace {

constexpr const char* kContents = "progress";

std::string toJson(bool value) {
    return value ? "true" : "false";
}

std::string toJson(const std::string& text) {
    rapidjson::StringBuffer json;
    rapidjson::Writer<rapidjson::StringBuffer> writer(json);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return json.GetString();
}

// The plain overloads win for bool and string, so int, float and double come here. The digits are
// the fewest that read back as the same value: a float 0.1 gives 0.1.
template <class Number>
std::string toJson(Number number) {
    if (!std::isfinite(number)) return "null";
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), number).ptr};
}

}  // namespace

void Settings::open(const std::string& path) {
    close();
    m_path = path;
    std::optional<storeTrouble::Notice> setAside;
    // `load` has closed the database when it returns this, so the files can be moved; the second
    // `load` starts a new one under the old name.
    if (load() == SettingsFile::Status::Unreadable) {
        setAside = storeTrouble::setAside(path, kContents);
    }
    if (setAside) {
        load();
        report(path, *setAside);
    }
    // Tries a write even with nothing to store, so that a store that cannot be saved is reported
    // now and not after the first change.
    flush();
}

void Settings::close() {
    flush();
    m_file.reset();
    m_path.clear();
    m_values.clear();
    m_uncommittedKeys.clear();
    m_reportedUnwritable = false;
    m_isInUse = false;
}

void Settings::setTroubleHandler(std::function<void(const storeTrouble::Notice&)> handler) {
    m_troubleHandler = std::move(handler);
    if (!m_troubleHandler) return;
    for (const storeTrouble::Notice& notice : std::exchange(m_untoldTrouble, {})) {
        m_troubleHandler(notice);
    }
}

template <class T>
T Settings::get(const std::string& key, const T& fallback) const {
    const auto found = m_values.find(key);
    const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    return get(key, fallback);
}

int Settings::getInt(const std::string& key, int fallback) const {
    return get(key, fallback);
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

std::optional<std::string> Settings::describe(const std::string& key) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) return std::nullopt;
    return std::visit([](const auto& value) { return toJson(value); }, found->second);
}

void Settings::setBool(const std::string& key, bool value) {
    set(key, value);
}

void Settings::setInt(const std::string& key, int value) {
    set(key, value);
}

void Settings::setFloat(const std::string& key, float value) {
    set(key, value);
}

void Settings::setDouble(const std::string& key, double value) {
    set(key, value);
}

void Settings::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void Settings::commit() {
    if (m_uncommittedKeys.empty()) return;
    // Without a file the marks are dropped and the values stay in memory. After a failed write the
    // marks are kept, and the next commit tries again.
    if (!m_file || m_file->write(m_values, m_uncommittedKeys)) {
        m_uncommittedKeys.clear();
    } else {
        reportUnwritable();
    }
}

bool Settings::flush() {
    if (m_path.empty()) return true;
    commit();
    // `sync` can succeed after a failed write, so the keys left over count too.
    const bool stored = m_file && m_file->sync() && m_uncommittedKeys.empty();
    if (!stored) reportUnwritable();
    return stored;
}

void Settings::set(const std::string& key, SettingValue value) {
    const auto [entry, isNew] = m_values.try_emplace(key);
    // A new entry starts as the bool false, so without `isNew` a first `setBool(key, false)` would
    // pass for no change and not be stored.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    m_uncommittedKeys.insert(key);
}

SettingsFile::Status Settings::load() {
    const auto status = m_file.emplace(m_path).load(m_values);
    m_isInUse = status == SettingsFile::Status::InUse;
    if (status != SettingsFile::Status::Loaded) {
        // A fresh start must never be written over progress that could not be read.
        m_file.reset();
        m_values.clear();
    }
    return status;
}

void Settings::reportUnwritable() {
    // Commits may fail again and again; the flag lets one report through until `close` resets it.
    if (std::exchange(m_reportedUnwritable, true)) return;
    report(m_path, storeTrouble::unwritable(m_path, kContents, m_isInUse));
}

void Settings::report(const std::string& path, const storeTrouble::Notice& notice) {
    log::warning("%s %s", path.c_str(), notice.describe().c_str());
    if (m_troubleHandler) {
        m_troubleHandler(notice);
    } else {
        m_untoldTrouble.push_back(notice);
    }
}

Settings& settings() {
    // Never destroyed, so it can be used until the process ends; in return no destructor flushes
    // it, and `flush` or `close` has to be called.
    static auto& instance = *new Settings;
    return instance;
}

}  // namespace engine
