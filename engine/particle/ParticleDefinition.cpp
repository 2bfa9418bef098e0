/*
 * Turns a property map into a checked particle definition. One `Reader` passes through three
 * functions, which start from defaults and take over the values of keys that the map has. A bad
 * value does not end the reading: its key is noted, a later bad key replaces it, and `read` then
 * gives nothing and names that last key in its warning.
 */
#include "engine/particle/ParticleDefinition.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr float kLargest = ParticleDefinition::kLargestNumber;
constexpr float kMostParticles = 10000;
constexpr float kLongestWarmUp = 120;
constexpr float kShortestLife = 0.001f;

/// Overwrites defaults with the values that a map has, and remembers a key whose value is bad.
class Reader {
public:
    explicit Reader(const PropertyMap& map) : m_map(map) {}

    const std::string& badKey() const { return m_badKey; }

    float number(const std::string& key, float fallback, float least = -kLargest,
                 float most = kLargest) {
        if (!m_map.contains(key)) return fallback;
        // A value that is no number becomes NAN, which fails both comparisons, so a wrong type is
        // refused like a wrong range. The range is checked as a double, before narrowing could
        // overflow.
        const double value = property(m_map, key).asNumber(NAN);
        if (value >= least && value <= most) return float(value);
        m_badKey = key;
        return fallback;
    }

    Varying varying(const std::string& key, Varying fallback, float least = -kLargest) {
        // `least` binds the mean alone: a life of 1 with a `lifeSpread` of 2 gives picks from -1
        // to 3, which the particle system has to cope with.
        return {number(key, fallback.mean, least), number(key + "Spread", fallback.spread)};
    }

    bool flag(const std::string& key) {
        const Property& value = property(m_map, key);
        // The two fallbacks give different answers just when the value cannot be read as a flag.
        if (m_map.contains(key) && value.asBool(true) != value.asBool(false)) m_badKey = key;
        return value.asBool();
    }

    std::vector<Color> colors(const std::string& key, std::vector<Color> fallback) {
        if (!m_map.contains(key)) return fallback;
        const PropertyArray& texts = property(m_map, key).asArray();
        std::vector<Color> parsed;
        for (const Property& text : texts) {
            if (const auto color = Color::parse(text.asText())) parsed.push_back(*color);
        }
        // An empty list is refused too, because a particle's colour is picked modulo the list's
        // size.
        if (texts.empty() || parsed.size() != texts.size()) m_badKey = key;
        return parsed;
    }

private:
    const PropertyMap& m_map;
    std::string m_badKey;
};

void readEmission(Reader& in, ParticleDefinition& d) {
    d.capacity = std::size_t(in.number("capacity", float(d.capacity), 1, kMostParticles));
    d.duration = in.number("duration", d.duration);
    d.life = in.varying("life", d.life, kShortestLife);
    // Needs the capacity and life read above: a capacity of 100 and a mean life of 2 give 50
    // births a second, about enough to keep the system full.
    d.rate = in.number("rate", float(d.capacity) / d.life.mean, 0);
    d.warmUp = in.number("warmUp", d.warmUp, 0, kLongestWarmUp);
    // The area is centred on the offset: `offsetX` 10 and `areaWidth` 200 make births from -90 to
    // 110.
    d.x = {in.number("offsetX", 0), in.number("areaWidth", 0) / 2};
    d.y = {in.number("offsetY", 0), in.number("areaHeight", 0) / 2};
}

void readMotion(Reader& in, ParticleDefinition& d) {
    d.angle = in.varying("angle", d.angle);
    d.speed = in.varying("speed", d.speed);
    d.gravity = {0, in.number("gravityY", 0)};
    d.drag = in.number("drag", d.drag, 0);
    d.rotation = in.varying("rotation", d.rotation);
    d.spin = in.varying("spin", d.spin);
    d.trails = in.flag("trails");
}

void readLook(Reader& in, ParticleDefinition& d) {
    d.size = in.varying("size", d.size, 0);
    d.endScale = in.number("endScale", d.endScale, 0);
    d.colors = in.colors("colors", d.colors);
    d.opacity = in.number("opacity", d.opacity, 0, 1);
    d.fadeIn = in.number("fadeIn", d.fadeIn, 0, 1);
    d.fadeOut = in.number("fadeOut", d.fadeOut, 0, 1);
    d.additive = in.flag("additive");
}

}  // namespace

std::optional<ParticleDefinition> ParticleDefinition::read(const PropertyMap& map,
                                                           const std::string& source) {
    Reader reader(map);
    ParticleDefinition definition;
    readEmission(reader, definition);
    readMotion(reader, definition);
    readLook(reader, definition);
    if (reader.badKey().empty()) return definition;
    log::warning("The particles of %s have a bad \"%s\"", source.c_str(), reader.badKey().c_str());
    return {};
}

}  // namespace engine
