#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteSheet.h"

namespace engine {

/// The frames of the loaded sprite sheets, by name. Of two sheets with the same frame name the
/// one loaded last holds.
class SpriteFrameCache {
public:
    /// Does nothing for a sheet that is loaded; warns about a missing or damaged one.
    void loadSheet(const std::string& path);
    /// Does nothing for a sheet that is not loaded. Sprites keep the frames that they show.
    void unloadSheet(const std::string& path);

    /// Null when there is no such frame.
    SpriteFrame* find(const std::string& name) const;
    /// Like `find`, with a warning for a missing frame.
    SpriteFrame* require(const std::string& name) const;

    /// How many frames the loaded sheets have.
    std::size_t count() const;

private:
    std::vector<SpriteSheet> m_sheets;
};

SpriteFrameCache& spriteFrames();

}  // namespace engine
