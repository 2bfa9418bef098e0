#pragma once

namespace engine {

/// How a list moves along its one axis: held, gliding, springing back from beyond an end, or
/// easing to where the wheel sent it. At rest its position lies between 0 and the range. It counts
/// in doubles, since a slow glide's step would vanish in a float far down a long list.
class ScrollMotion {
public:
    double position() const { return m_position; }
    /// Whether it moves by itself, too fast for a touch to be aimed at its content.
    bool isFlying() const;

    void setBounces(bool bounces) { m_bounces = bounces; }
    void setLimits(double range, double viewLength);
    /// Ends any movement of its own, at the nearest position within the range.
    void jumpTo(double position);

    void hold();
    /// While it is held. Beyond an end it follows ever more reluctantly.
    void dragBy(double distance);
    void release(double velocity);
    void easeBy(double distance);

    void advance(double seconds);

private:
    enum class State { Resting, Held, Gliding, Easing };

    double withinRange(double position) const;
    double overshoot() const { return m_position - withinRange(m_position); }
    void glide(double seconds);
    void springBack(double seconds);
    void ease(double seconds);

    State m_state = State::Resting;
    double m_position = 0;
    double m_velocity = 0;
    /// Where the finger or the wheel would have it.
    double m_target = 0;
    double m_range = 0;
    /// The overshoot that no drag quite reaches.
    double m_maxStretch = 1;
    bool m_bounces = true;
};

}  // namespace engine
