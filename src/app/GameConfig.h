#pragma once

#include "engine/base/Geometry.h"

/// Fixes the design resolution against which every screen is laid out: the design device's size,
/// made wider or taller until it has the frame's proportions.
class GameConfig {
public:
    /// The director must have its view, and the design device size must be set, by the first call.
    static GameConfig* getInstance();

    static engine::Size getDesignDeviceSize() { return _designDeviceSize; }
    static void setDesignDeviceSize(const engine::Size& size) { _designDeviceSize = size; }
    /// Hands the design resolution to the view.
    static void adpativeScreen();

    void initData();

    engine::Size getDesignResolutionSize() const { return m_designResolutionSize; }
    void setDesignResolutionSize(engine::Size size) { m_designResolutionSize = size; }
    float getBgScale() const { return m_bgScale; }
    void setBgScale(float scale) { m_bgScale = scale; }
    float getDesignWScale() const { return m_designWScale; }
    void setDesignWScale(float scale) { m_designWScale = scale; }
    float getDesignHScale() const { return m_designHScale; }
    void setDesignHScale(float scale) { m_designHScale = scale; }

private:
    GameConfig();

    static inline engine::Size _designDeviceSize{320, 480};

    engine::Size m_designResolutionSize;
    float m_bgScale = 1;
    float m_designWScale = 1;
    float m_designHScale = 1;
};
