#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>

/// Reads a file of strict JSON in UTF-8, however deeply it is nested. Nothing, and no warning, when
/// the file is missing or malformed.
std::optional<rapidjson::Document> readJson(const std::string& file);

/// Nothing unless `object` is an object with a text member of that name.
std::optional<std::string> jsonText(const rapidjson::Value& object, const char* name);
