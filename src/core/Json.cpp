#include "core/Json.h"

#include "engine/storage/Files.h"

using namespace engine;

std::optional<rapidjson::Document> readJson(const std::string& file) {
    const std::optional<std::string> text = files::readText(file);
    if (!text) return std::nullopt;
    // The default parser recurses, so deep nesting would overflow the stack.
    constexpr unsigned kFlags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    rapidjson::Document document;
    if (document.Parse<kFlags>(text->data(), text->size()).HasParseError()) return std::nullopt;
    return document;
}

std::optional<std::string> jsonText(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject() || !object.HasMember(name) || !object[name].IsString())
        return std::nullopt;
    return object[name].GetString();
}
