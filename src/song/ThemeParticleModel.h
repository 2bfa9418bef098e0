#pragma once

#include <string>

#include "engine/base/Geometry.h"

/// One particle system over a background of the play scene.
class ThemeParticleModel {
public:
    /// In fractions of the window's size.
    engine::Vec2 getParticlePos() const { return m_particlePos; }
    void setParticlePos(engine::Vec2 position) { m_particlePos = position; }
    std::string getParticlePList() const { return m_particlePList; }
    void setParticlePList(std::string file) { m_particlePList = std::move(file); }
    bool getIsBlendAddictive() const { return m_isBlendAddictive; }
    void setIsBlendAddictive(bool additive) { m_isBlendAddictive = additive; }

private:
    engine::Vec2 m_particlePos;
    std::string m_particlePList;
    bool m_isBlendAddictive = true;
};
