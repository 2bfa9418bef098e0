#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// A sheet whose file was deleted after loading is still known by its full path.
auto isSheetOf(const std::string& path) {
    return [path, fullPath = files::fullPath(path)](const SpriteSheet& sheet) {
        return sheet.fullPath == fullPath || sheet.fullPath == path;
    };
}

}  // namespace

void SpriteFrameCache::loadSheet(const std::string& path) {
    if (std::ranges::any_of(m_sheets, isSheetOf(path))) return;
    if (auto sheet = SpriteSheet::load(path)) m_sheets.push_back(std::move(*sheet));
}

void SpriteFrameCache::unloadSheet(const std::string& path) {
    std::erase_if(m_sheets, isSheetOf(path));
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    // The newest sheet first. Not through a reversed view, which clang-tidy cannot read in this
    // standard library.
    // NOLINTNEXTLINE(*-loop-convert)
    for (auto sheet = m_sheets.rbegin(); sheet != m_sheets.rend(); ++sheet) {
        const auto found = sheet->frames.find(name);
        if (found != sheet->frames.end()) return found->second;
    }
    return nullptr;
}

SpriteFrame* SpriteFrameCache::require(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame) log::warning("No loaded sheet has the frame %s", name.c_str());
    return frame;
}

std::size_t SpriteFrameCache::count() const {
    std::size_t frames = 0;
    for (const SpriteSheet& sheet : m_sheets) frames += sheet.frames.size();
    return frames;
}

SpriteFrameCache& spriteFrames() {
    static auto* instance = new SpriteFrameCache;
    return *instance;
}

}  // namespace engine
