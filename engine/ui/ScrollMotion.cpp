#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Speeds, in points a second.
constexpr double kRestingSpeed = 12;
constexpr double kFlyingSpeed = 100;
constexpr double kTopSpeed = 8000;

// Rates of exponential decay, for each second.
constexpr double kFriction = 2.2;
constexpr double kSpringRate = 14;
constexpr double kEaseRate = 16;

/// The share of the finger's way that the content follows just beyond an end.
constexpr double kGive = 0.5;
/// Points from its goal at which a movement is over.
constexpr double kArrived = 0.25;

}  // namespace

bool ScrollMotion::isFlying() const {
    return m_state == State::Gliding && std::abs(m_velocity) >= kFlyingSpeed;
}

void ScrollMotion::setLimits(double range, double viewLength) {
    m_range = std::max(range, 0.0);
    m_maxStretch = std::max(viewLength / 2, 1.0);
    jumpTo(m_position);
}

void ScrollMotion::jumpTo(double position) {
    m_position = m_target = withinRange(position);
    if (m_state != State::Held) m_state = State::Resting;
}

// The target is the finger's way that `dragBy` would have turned into the present overshoot.
void ScrollMotion::hold() {
    const double stretch = std::min(std::abs(overshoot()) / m_maxStretch, 0.99);
    m_target = withinRange(m_position) + overshoot() / (kGive * (1 - stretch));
    m_state = State::Held;
}

void ScrollMotion::dragBy(double distance) {
    m_target += distance;
    if (!m_bounces) m_target = withinRange(m_target);
    const double pull = (m_target - withinRange(m_target)) * kGive;
    m_position = withinRange(m_target) + pull / (1 + std::abs(pull) / m_maxStretch);
}

void ScrollMotion::release(double velocity) {
    const bool isThrown = std::abs(velocity) >= kFlyingSpeed && velocity * overshoot() <= 0;
    m_velocity = isThrown ? std::clamp(velocity, -kTopSpeed, kTopSpeed) : 0;
    m_state = State::Gliding;
}

void ScrollMotion::easeBy(double distance) {
    if (m_state == State::Held) return;
    m_target = withinRange((m_state == State::Easing ? m_target : m_position) + distance);
    m_state = State::Easing;
}

void ScrollMotion::advance(double seconds) {
    if (m_state == State::Easing) ease(seconds);
    if (m_state == State::Gliding) overshoot() == 0 ? glide(seconds) : springBack(seconds);
}

double ScrollMotion::withinRange(double position) const {
    return std::clamp(position, 0.0, m_range);
}

void ScrollMotion::glide(double seconds) {
    m_position += m_velocity * seconds;
    m_velocity *= std::exp(-kFriction * seconds);
    const bool hitsWall = !m_bounces && overshoot() != 0;
    if (hitsWall || std::abs(m_velocity) < kRestingSpeed) jumpTo(m_position);
}

// A critically damped spring, which comes home without swinging.
void ScrollMotion::springBack(double seconds) {
    const double end = withinRange(m_position);
    const double drive = m_velocity + kSpringRate * overshoot();
    const double decay = std::exp(-kSpringRate * seconds);
    m_position = end + (overshoot() + drive * seconds) * decay;
    m_velocity = (m_velocity - kSpringRate * drive * seconds) * decay;
    if (std::abs(m_position - end) < kArrived && std::abs(m_velocity) < kRestingSpeed) jumpTo(end);
}

void ScrollMotion::ease(double seconds) {
    m_position = m_target + (m_position - m_target) * std::exp(-kEaseRate * seconds);
    if (std::abs(m_position - m_target) < kArrived) jumpTo(m_target);
}

}  // namespace engine
