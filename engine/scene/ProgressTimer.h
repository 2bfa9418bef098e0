#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows a share of a sprite's picture, as a bar or as a clock's sweep from twelve. It has the
/// sprite's size, is anchored at its middle and starts as an empty radial timer.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    explicit ProgressTimer(Sprite* sprite);

    Sprite* sprite() const { return m_sprite; }
    float percentage() const { return m_percentage; }
    /// Clamped to 0 to 100.
    void setPercentage(float percent);
    void setType(Type type) { m_type = type; }
    /// A reversed radial timer sweeps counter-clockwise.
    void setReversed(bool reversed) { m_reversed = reversed; }
    /// The point that a bar grows from, in fractions of its size.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    /// 1 for each axis along which a bar grows, 0 for one that is always full.
    void setBarChangeRate(Vec2 rate) { m_barChangeRate = rate; }

    std::string shownImage() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Corner cornerAt(Vec2 fractions) const;
    Facet bar() const;
    Facet wedge(float fromTurn, float toTurn) const;

    Ref<Sprite> m_sprite;
    float m_percentage = 0;
    Type m_type = Type::Radial;
    bool m_reversed = false;
    Vec2 m_midpoint{0, 0};
    Vec2 m_barChangeRate{1, 0};
};

}  // namespace engine
