#pragma once

#include "engine/scene/NineSliceSprite.h"
#include "engine/text/Label.h"

/// The frame around the songs that one total of stars unlocks, with that total in its header.
class StarGroupFrame : public engine::NineSliceSprite {
public:
    /// The room above the first song.
    static constexpr float kHeaderRoom = 60;

    static engine::Size sizeFor(std::size_t songCount);

    StarGroupFrame();

    void update(engine::Size size, int starsRequired);

private:
    void showHeader();

    int m_starsRequired = 0;
    engine::Node* m_header;
    engine::Node* m_star;
    engine::Label* m_label;
};
