#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/particle/ParticleDefinition.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/storage/PropertyList.h"

namespace engine {

/// Emits and draws particles as a definition says (see docs/assets.md). It has a random
/// generator of its own, so that decoration never changes how a seeded game plays.
class ParticleSystem : public Node {
public:
    ParticleSystem(ParticleDefinition definition, SpriteFrame* frame);

    /// Null, with a warning, for a missing or damaged file.
    static ParticleSystem* fromFile(const std::string& path);
    static ParticleSystem* fromDefinition(const PropertyMap& definition, SpriteFrame* frame);

    void setAdditive(bool additive) { m_definition.additive = additive; }
    /// Particles a second.
    void setEmissionRate(float rate);
    /// Whether it removes itself once its emission has ended and its last particle has gone.
    void setRemovesWhenFinished(bool removes) { m_removesWhenFinished = removes; }

    std::size_t particleCount() const { return m_particles.size(); }
    std::string shownImage() const override { return m_frame->name(); }

protected:
    void onEnter() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        /// Where the system stood in the world at the particle's birth.
        Vec2 birthplace;
        float life = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        Color color;
        float age = 0;
    };

    void warmUp();
    void step(float seconds);
    void move(Particle& particle, float seconds) const;
    void emit(float seconds);
    Particle newParticle(Vec2 birthplace);
    float pick(Varying value);
    bool isFinished() const;
    Transform placeOf(const Particle& particle, Transform system) const;
    float opacityOf(const Particle& particle) const;

    ParticleDefinition m_definition;
    Ref<SpriteFrame> m_frame;
    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    float m_elapsed = 0;
    /// The fraction of a particle that the emission still owes.
    float m_owed = 0;
    bool m_removesWhenFinished = false;
};

}  // namespace engine
