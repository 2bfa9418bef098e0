/*
 * Turns the JSON theme list into theme models. The entry point checks the shape of the whole
 * document first, then converts the wanted entries one by one. Small lookup helpers absorb missing
 * members, so a gap inside a theme gives a default and does not reject the file.
 */
#include "song/ThemeFile.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/Json.h"

using namespace engine;
using rapidjson::Value;

namespace {

// Pairs each JSON key with the setter that takes its text. One loop in `readTheme` walks the
// table, so another text field needs only a row here.
constexpr std::pair<const char*, void (ThemeModel::*)(std::string)> kTextFields[] = {
    {"avatar", &ThemeModel::setAvatarIcon},
    {"name", &ThemeModel::setName},
    {"plist", &ThemeModel::setTilePlist},
    {"tile_start", &ThemeModel::setTileStart},
    {"tile_short", &ThemeModel::setTileShort},
    {"tile_pressed", &ThemeModel::setTilePress},
    {"tile_long", &ThemeModel::setTileLong},
    {"tile_long_head", &ThemeModel::setTileLongHead},
    {"tile_long_circle", &ThemeModel::setTileLongCircle},
    {"tile_long_top", &ThemeModel::setTileLongPressTop},
    {"tile_particle", &ThemeModel::setTileLongParticle},
    {"spot", &ThemeModel::setSpot},
    {"spot_1", &ThemeModel::setSpot1},
    {"spot_2", &ThemeModel::setSpot2},
    {"tile_event", &ThemeModel::setTileEvent},
    {"badge", &ThemeModel::setTileBadge},
    {"tile_line", &ThemeModel::setTileLine},
    {"tile_error", &ThemeModel::setTileError},
    {"tile_loading", &ThemeModel::setTileLoading},
};

// Null for an absent name and for a value that is not an object. The result points into the
// document and must not outlive it.
const Value* member(const Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// A fraction such as 1.5, or a number beyond the range of int, gives 0 like an absent one.
int intMember(const Value& object, const char* name) {
    const Value* value = member(object, name);
    return value && value->IsInt() ? value->GetInt() : 0;
}

// The fallback serves an absent name only; a value that is present counts as true only if it is
// the JSON `true`.
bool flagMember(const Value& object, const char* name, bool fallback) {
    const Value* value = member(object, name);
    return value ? value->IsTrue() : fallback;
}

// The empty array is static because the returned view refers to its storage after the call.
Value::ConstArray arrayMember(const Value& object, const char* name) {
    static const Value empty(rapidjson::kArrayType);
    const Value* value = member(object, name);
    return (value && value->IsArray() ? *value : empty).GetArray();
}

/// The elements of an array up to the first that is not wanted.
template <class T>
std::vector<T> leading(const Value::ConstArray& array, bool (Value::*isWanted)() const) {
    // With `IsInt`, [255, 200, "x", 9] gives 255 and 200: what follows the first misfit is
    // dropped, so positions never shift.
    std::vector<T> numbers;
    for (const Value& element : array) {
        if (!(element.*isWanted)()) break;
        numbers.push_back(element.Get<T>());
    }
    return numbers;
}

void readScoreColor(const Value& object, ThemeModel& theme) {
    const auto numbers = leading<int>(arrayMember(object, "score_color"), &Value::IsInt);
    // [255, 128, 0, 200] sets the colour and an opacity of 200. Three numbers leave the opacity at
    // the model's default, and fewer leave both.
    if (numbers.size() < 3) return;
    const auto channel = [&](int i) { return static_cast<std::uint8_t>(numbers[i]); };
    theme.setScoreColor({channel(0), channel(1), channel(2)});
    if (numbers.size() > 3) theme.setScoreOpacity(numbers[3]);
}

ThemeBgModel readBackground(const Value& object) {
    ThemeBgModel background;
    background.setBgImagePath(jsonText(object, "image").value_or(""));
    for (const Value& entry : arrayMember(object, "bg_particle")) {
        const auto file = jsonText(entry, "plist");
        const auto position = leading<float>(arrayMember(entry, "pos"), &Value::IsNumber);
        // An entry without a file or a full position ends the list; the particles before it are
        // kept.
        if (!file || position.size() < 2) break;
        ThemeParticleModel& particle = background.particles.emplace_back();
        particle.setParticlePList(*file);
        particle.setParticlePos({position[0], position[1]});
        particle.setIsBlendAddictive(flagMember(entry, "blend_additive", true));
    }
    return background;
}

ThemeModel readTheme(const Value& object) {
    ThemeModel theme;
    theme.setID(intMember(object, "id"));
    theme.setUnlockVal(intMember(object, "unlock_val"));
    // A price locks the theme at first. `ThemeManager` applies the player's stored locks
    // afterwards.
    theme.setIsLocked(theme.getUnlockVal() > 0);
    theme.setIsCartoon(flagMember(object, "iscartoon", false));
    theme.setHasTileLongParticle(member(object, "tile_particle") != nullptr);
    readScoreColor(object, theme);
    for (const auto& [name, set] : kTextFields) (theme.*set)(jsonText(object, name).value_or(""));
    for (const Value& entry : arrayMember(object, "bg")) {
        theme.backgrounds.push_back(readBackground(entry));
    }
    return theme;
}

}  // namespace

std::vector<ThemeModel> readThemeFile(const std::string& file, std::size_t count) {
    const auto document = readJson(file);
    // Entries beyond `count` are ignored, but a shorter list is refused as a whole.
    if (!document || !document->IsArray() || document->Size() < count) return {};
    const Value* first = document->Begin();
    if (!std::all_of(first, first + count, std::mem_fn(&Value::IsObject))) return {};
    std::vector<ThemeModel> themes(count);
    std::transform(first, first + count, themes.begin(), readTheme);
    return themes;
}
