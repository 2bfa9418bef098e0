/*
 * Simulates particles and draws them as quads of one picture. Entering the scene runs the warm-up
 * and schedules a tick, which moves the living, drops the expired and then emits, so that freed
 * places can be filled in the same step. Particles that remain after a step are younger than their
 * life, and the divisions by `life` while drawing rely on that.
 */
#include "engine/particle/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kWarmUpStep = 1.0f / 20;

/// Differs for each system, and is the same on every run.
std::uint32_t nextSeed() {
    static std::mt19937 seeds;
    return seeds();
}

/// The unit vector at an angle counter-clockwise from the right.
Vec2 direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

/// Rises from 0 to 1 while `progress` goes from 0 to `share`.
float ramp(float progress, float share) {
    // The strict comparison keeps a share of 0 from dividing: it gives 1 at once. With a share of
    // 0.5, a progress of 0.25 gives 0.5.
    return progress < share ? progress / share : 1;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleDefinition definition, SpriteFrame* frame)
    : m_definition(std::move(definition)), m_frame(frame), m_random(nextSeed()) {
    m_particles.reserve(m_definition.capacity);
}

ParticleSystem* ParticleSystem::fromFile(const std::string& path) {
    const auto map = readPropertyList(path);
    auto definition = map ? ParticleDefinition::read(*map, path) : std::nullopt;
    if (!definition) return nullptr;
    const std::string image = property(*map, "image").asText();
    if (image.empty()) {
        log::warning("The particles of %s have no image", path.c_str());
        return nullptr;
    }
    SpriteFrame* frame = SpriteFrame::fromFile(image);
    return frame ? make<ParticleSystem>(std::move(*definition), frame) : nullptr;
}

ParticleSystem* ParticleSystem::fromDefinition(const PropertyMap& definition, SpriteFrame* frame) {
    auto parsed = frame ? ParticleDefinition::read(definition, frame->name()) : std::nullopt;
    return parsed ? make<ParticleSystem>(std::move(*parsed), frame) : nullptr;
}

void ParticleSystem::setEmissionRate(float rate) {
    // A negative rate or NaN fails the comparison and becomes 0.
    m_definition.rate = rate > 0 ? std::min(rate, ParticleDefinition::kLargestNumber) : 0;
}

void ParticleSystem::onEnter() {
    warmUp();
    scheduleEachTick("particles", [this](float seconds) {
        step(seconds);
        if (m_removesWhenFinished && isFinished()) removeFromParent();
    });
}

void ParticleSystem::warmUp() {
    while (m_elapsed < m_definition.warmUp) step(kWarmUpStep);
}

void ParticleSystem::step(float seconds) {
    for (Particle& particle : m_particles) move(particle, seconds);
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.life; });
    const float duration = m_definition.duration;
    // A negative duration emits without end. Otherwise the last step counts in part: with a
    // duration of 1 and 0.95 elapsed, a step of 0.1 emits for 0.05.
    emit(duration < 0 ? seconds : std::clamp(duration - m_elapsed, 0.0f, seconds));
    m_elapsed += seconds;
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    const Vec2 before = particle.velocity;
    // Drag decays exponentially, so a long step slows a particle without reversing it. The
    // position then uses the mean of the old and new velocity: from rest, a gravity of -10 gives a
    // velocity of -10 after one second and a move of -5.
    particle.velocity =
        before * std::exp(-m_definition.drag * seconds) + m_definition.gravity * seconds;
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.age += seconds;
}

void ParticleSystem::emit(float seconds) {
    float due = 0;
    // Whole births are due now and the fraction is carried over: 0.4 owed plus 50 a second for
    // 0.05 s makes 2.9, so 2 are due and 0.9 stays owed. Births beyond the capacity are dropped,
    // not owed.
    m_owed = std::modf(m_owed + m_definition.rate * seconds, &due);
    const int count = int(std::min(due, float(m_definition.capacity - m_particles.size())));
    const Vec2 birthplace = m_definition.trails ? toWorld({}) : Vec2{};
    for (int born = 0; born < count; ++born) {
        // Births are spread over the step, or fast particles would fly in visible rows.
        Particle particle = newParticle(birthplace);
        // The earliest birth gets the longest head start: 4 births in 0.1 s are moved by 0.075,
        // 0.05, 0.025 and 0 s.
        move(particle, seconds * float(count - 1 - born) / float(count));
        if (particle.age < particle.life) m_particles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) {
    const ParticleDefinition& d = m_definition;
    const Vec2 heading = direction(pick(d.angle));
    // Braced initializers run in order, so reordering these picks changes what a seed produces.
    // The spread can take the size below zero, hence the clamp.
    return {.position = {pick(d.x), pick(d.y)},
            .velocity = heading * pick(d.speed),
            .birthplace = birthplace,
            .life = pick(d.life),
            .size = std::max(0.0f, pick(d.size)),
            .rotation = pick(d.rotation),
            .spin = pick(d.spin),
            .color = d.colors[m_random() % d.colors.size()]};
}

float ParticleSystem::pick(Varying value) {
    return value.mean + value.spread * std::uniform_real_distribution<float>(-1, 1)(m_random);
}

bool ParticleSystem::isFinished() const {
    return m_definition.duration >= 0 && m_elapsed >= m_definition.duration && m_particles.empty();
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    const Size picture = m_frame->size();
    // Half of a picture one unit wide: 64 by 32 gives 0.5 by 0.25. `placeOf` scales it to the
    // particle's size.
    const Vec2 half{0.5f, 0.5f * picture.height / picture.width};
    const Facet facet =
        facetBetween({half * -1, m_frame->pixelAt({0, 0})}, {half, m_frame->pixelAt({1, 1})});
    const Blend blend = m_definition.additive ? Blend::Additive : Blend::Normal;
    for (const Particle& particle : m_particles) {
        renderer.draw(m_frame->texture(), facet, placeOf(particle, state.transform),
                      {particle.color, state.opacity * opacityOf(particle), blend});
    }
}

/// Takes a picture that is one unit wide to where the particle is in the world.
Transform ParticleSystem::placeOf(const Particle& particle, Transform system) const {
    // A trailing particle keeps the origin of its birth while the system moves on, yet still
    // follows the system's present rotation and scale.
    if (m_definition.trails) system.origin = particle.birthplace;
    const float scale = std::lerp(1.0f, m_definition.endScale, particle.age / particle.life);
    const float clockwise = particle.rotation + particle.spin * particle.age;
    // `direction` turns counter-clockwise, hence the minus sign. The second axis is the first
    // after a quarter turn, so the picture keeps its proportions.
    const Vec2 across = direction(-clockwise) * (particle.size * scale);
    return system * Transform{across, {-across.y, across.x}, particle.position};
}

float ParticleSystem::opacityOf(const Particle& particle) const {
    const float progress = particle.age / particle.life;
    return m_definition.opacity * ramp(progress, m_definition.fadeIn) *
           ramp(1 - progress, m_definition.fadeOut);
}

}  // namespace engine
