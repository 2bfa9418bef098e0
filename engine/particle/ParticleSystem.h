#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/storage/PropertyList.h"

namespace engine {

/// Emits and draws particles as a definition says (see docs/assets.md). It has a random
/// generator of its own, so that decoration never changes how a seeded game plays.
class ParticleSystem : public Node {
public:
    /// Null, with a warning, for a missing or damaged file.
    static ParticleSystem* fromFile(const std::string& path);
    static ParticleSystem* fromDefinition(const PropertyMap& definition, SpriteFrame* frame);

    void setAdditive(bool additive);
    /// Particles a second.
    void setEmissionRate(float rate);
    /// Whether it removes itself once its emission has ended and its last particle has gone.
    void setRemovesWhenFinished(bool removes);
};

}  // namespace engine
