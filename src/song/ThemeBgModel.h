#pragma once

#include <string>
#include <vector>

#include "song/ThemeParticleModel.h"

/// One background of the play scene: an image and the particles that drift over it.
class ThemeBgModel {
public:
    std::string getBgImagePath() const { return m_bgImagePath; }
    void setBgImagePath(std::string path) { m_bgImagePath = std::move(path); }

    std::vector<ThemeParticleModel> particles;

private:
    std::string m_bgImagePath;
};
