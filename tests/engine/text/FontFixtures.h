#pragma once

#include <string>

#include "engine/render/Image.h"
#include "tests/support/TemporaryFolder.h"

namespace test {

/// Writes a bitmap font of size 20 and returns its path. Its lines are 24 high with the baseline
/// 20 below the top. "A" and "V" are blocks of 8 by 16 that stand on the baseline, 1 from the pen,
/// and advance by 10, as do " " and "-"; the pair "AV" is kerned by -3.
inline std::string writeBlockFont(const TemporaryFolder& folder, const std::string& name) {
    std::string path = folder.write(name, R"(info face="Blocks" size=20
common lineHeight=24 base=20 scaleW=32 scaleH=32 pages=1
page id=0 file="blocks.png"
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10
char id=45 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10
char id=65 x=4 y=4 width=8 height=16 xoffset=1 yoffset=4 xadvance=10
char id=86 x=16 y=4 width=8 height=16 xoffset=1 yoffset=4 xadvance=10
kerning first=65 second=86 amount=-3
)");
    const std::string beside = path.substr(0, path.rfind('/') + 1);
    engine::Image::filled(32, 32, {255, 255, 255, 255}).save(beside + "blocks.png");
    return path;
}

}  // namespace test
