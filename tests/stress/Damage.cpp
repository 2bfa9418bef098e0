/*
 * Makes one damaged input for the stress run. Damage::make() draws a kind, takes a sound original
 * (an asset, a saved game built here or the sample event package) and has a Mutator change it
 * according to its format. The result carries the file's name along with its bytes, and nothing in
 * the real assets is altered. Choices come from the caller's Dice, so adding, dropping or
 * reordering a draw changes what a given seed produces.
 */
#include "tests/stress/Damage.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "core/CSVHelper.h"
#include "core/Codec.h"
#include "core/FileManager.h"
#include "tests/stress/Mutator.h"
#include "tests/support/Zip.h"

using namespace engine;

namespace stress {
namespace {

namespace fs = std::filesystem;
using Kind = Damage::Kind;

// Sound values to start from, each in the form that its key uses. Keys ending in "_sec" are listed
// in plain form and encoded when the saved game is written.
constexpr std::pair<const char*, const char*> kStoredTexts[] = {
    {"diamonds_sec", "240"},
    {"stars_sec", "12"},
    {"song_record_1", "0;90;120;1"},
    {"song_record_2", "1;170;260;0"},
    {"song_record_6", "0;40;50;1"},
    {"theme_rec", ";0,0;1,0;2,1;3,1"},
    {"latest_login", "2024,1,13,44"},
    {"active_days", "2024,40,1,1,0,1"},
    {"rate_date", "2024,43"},
    {"app_start", "2024-0-9"},
    {"cha_202401", "0@1,1@1,2@0,12@1,28@1;0@1,1@0,2@0"}};
constexpr const char* kStoredNumbers[] = {"song_home",  "theme_sel", "rate_times",
                                          "login_days", "game_lang", "key_game_count"};
constexpr const char* kStoredFlags[] = {"key_daily_first_open", "key_first_enter_reward",
                                        "key_show_event_guide", "key_show_guide", "music_enable"};

std::string assetsFolder() {
    return test::buildFolder() + "assets/";
}

/// The files directly in a folder that end so, as paths from `root`, in order.
std::set<std::string> filesIn(const std::string& root, const std::string& folder,
                              const std::string& ending) {
    // The order of a directory listing is unspecified. Sorting the names lets the same draw pick
    // the same file everywhere.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(root + folder)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(ending)) names.insert(folder + name);
    }
    return names;
}

// The format follows from the ending: layouts (.csb) are treated as JSON, and whatever is not
// named here, such as .csv, .plist and .xml, as text.
std::string mutated(Mutator& mutator, const std::string& name, const std::string& bytes) {
    if (name.ends_with(".json") || name.ends_with(".csb")) return mutator.json(bytes);
    if (name.ends_with(".bin") || name.ends_with(".png")) return mutator.binary(bytes);
    return mutator.text(bytes);
}

std::string firstTileFile() {
    // Counted from zero: in a row such as 1,1,"Song, 1",Author,1.bin it is the file name.
    constexpr unsigned kFileColumn = 4;
    CSVHelper catalogue;
    catalogue.parse(assetsFolder() + "db/song_list.csv");
    return catalogue.getData(1, kFileColumn);
}

std::string chooseAsset(Dice& dice, Kind kind) {
    const auto any = [&](const char* folder, const char* ending) {
        // The set is a temporary, but pick() returns a copy of the name, so the result outlives
        // it.
        return dice.pick(filesIn(assetsFolder(), folder, ending));
    };
    switch (kind) {
        case Kind::Tiles: return "tiles/" + firstTileFile();
        case Kind::Catalogue: return "db/song_list.csv";
        case Kind::Themes: return "db/theme_list.json";
        case Kind::Layout: return any("layouts/", ".csb");
        case Kind::Sheet: return any(dice.percent(75) ? "sheets/" : "particle/", ".plist");
        // Stands for Strings. make() handles the last three kinds before it calls this function.
        default: return dice.percent(15) ? "db/language_support.json" : any("db/language/", ".xml");
    }
}

/// A saved game in the legacy file's form, which is how damaged values get into the store.
std::string savedGame(Dice& dice, int percentDamaged) {
    Mutator mutator(dice);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartObject();
    for (const auto& [key, sound] : kStoredTexts) {
        std::string value = dice.percent(percentDamaged) ? mutator.text(sound) : sound;
        // Encoding comes after the mutation, so the encoding itself is intact and the damaged
        // value gets through to the code that parses it.
        if (std::string_view(key).ends_with("_sec"))
            value = veskSaveData(value.data(), value.size());
        writer.Key(key);
        // The length is passed because a mutated value may contain null bytes. The writer escapes
        // them, so GetString() below is not cut short.
        writer.String(value.data(), value.size());
    }
    for (const char* key : kStoredNumbers) {
        writer.Key(key);
        writer.Int(dice.percent(percentDamaged) ? mutator.extremeNumber() : 1);
    }
    for (const char* key : kStoredFlags) {
        writer.Key(key);
        writer.Bool(dice.percent(50));
    }
    writer.EndObject();
    return buffer.GetString();
}

/// The sample package's files, with a small picture for the large one that is slow to load.
const std::map<std::string, std::string>& packageFiles() {
    // Unpacked on the first call and kept in memory from then on, as the temporary folder goes
    // when the lambda returns.
    static const auto contents = [] {
        const test::TemporaryFolder folder;
        fs::copy(test::buildFolder() + "sample-event/EventRes-1-1.zip", folder.path("sample.zip"));
        FileManager::unZipFile(folder.path("sample.zip"), "EventRes-1-1");
        const std::string root = folder.path("EventRes-1-1/");
        std::map<std::string, std::string> found;
        for (const std::string& name : filesIn(root, "", ""))
            found[name] = *files::read(root + name);
        found["event_bg.png"] = found["game_img_badge_icon.png"];
        return found;
    }();
    return contents;
}

std::string damagedPackage(Dice& dice, const std::string& package, const std::string& outside) {
    Mutator mutator(dice);
    test::ZipEntries entries{{package + "/", ""}};
    for (const auto& [name, bytes] : packageFiles()) {
        // About one file in ten is missing from the package altogether.
        if (dice.percent(10)) continue;
        const bool isHit = dice.percent(name.ends_with(".png") ? 10 : 60);
        entries.push_back({package + "/" + name, isHit ? mutated(mutator, name, bytes) : bytes});
    }
    // Names that try to leave the package's folder: by an outside path, by "../" steps, by
    // backslashes, or by lying beside it. The list is built even when none is used, so oddText()
    // takes its draws either way.
    const std::string escapes[] = {outside,
                                   "../escaped",
                                   package + "/../../escaped",
                                   "canary",
                                   package + "/..",
                                   package + "/../canary",
                                   package + "/" + mutator.oddText(),
                                   package + "/..\\..\\escaped"};
    if (dice.percent(30)) entries.push_back({dice.pick(escapes), "hostile"});
    // Deflating the pictures takes longer than all the rest.
    std::string zip = test::zipOf(entries, dice.percent(5) ? Z_DEFLATED : 0);
    // Seven in ten archives stay well formed, so that damage inside the files is reached; the
    // others are broken as archives too.
    if (dice.percent(70)) return zip;
    // The directory is at the end.
    const std::size_t intact = dice.percent(60) ? zip.size() - std::min(zip.size(), 800ul) : 0;
    return zip.substr(0, intact) + mutator.binary(zip.substr(intact));
}

}  // namespace

Damage Damage::make(Dice& dice, const std::string& package, const std::string& outside) {
    Mutator mutator(dice);
    // The cast is valid as long as kKindCount matches the number of kinds.
    auto kind = static_cast<Kind>(dice.below(kKindCount));
    // A package takes as long as several of the others.
    if (kind == Kind::Package && dice.percent(50)) kind = Kind::Layout;
    // Legacy mutates the JSON text of a sound saved game, so the file itself may not parse. Stored
    // keeps the JSON well formed and damages about 40 in 100 of its texts and numbers, which reach
    // the code behind the parser.
    if (kind == Kind::Legacy) return {kind, kLegacyFile, mutator.json(savedGame(dice, 0))};
    if (kind == Kind::Stored) return {kind, kLegacyFile, savedGame(dice, 40)};
    if (kind == Kind::Package) {
        return {kind, package + ".zip", damagedPackage(dice, package, outside)};
    }
    const std::string file = chooseAsset(dice, kind);
    // value() throws when the asset can't be read, so a missing original stops the run instead of
    // passing as an empty input.
    return {kind, file, mutated(mutator, file, files::read(assetsFolder() + file).value())};
}

}  // namespace stress
