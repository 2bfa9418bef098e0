/*
 * Writes particle definitions as property lists, loads them into systems, lets scene time pass and
 * checks particle counts or the pixels drawn in a view of 100 by 100 points. The fixture puts a
 * system in the middle of the view; addSingle narrows it to one particle of known size and age, so
 * that its position and colour can be worked out by hand. A definition that cannot be used has to
 * give a warning and no system.
 */
#include "engine/particle/ParticleSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Files.h"
#include "tests/support/Allocations.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Warnings.h"

using namespace engine;
using namespace test;

namespace {

using Numbers = std::map<std::string, double>;

const std::string kImage = "<key>image</key><string>dot.png</string>";

class Particles : public DrawingTest {
protected:
    Particles() : DrawingTest({100, 100}) {
        files::setAssetsFolder(m_folder.path());
        Image::filled(4, 4, kWhite).save(m_folder.path("dot.png"));
    }

    std::string write(const std::string& name, const Numbers& numbers, std::string keys) const {
        for (const auto& [key, value] : numbers) {
            // %g writes NAN as "nan" and 1e12 as "1e+12", so such values reach the reader as text
            // inside a real element.
            keys += format("<key>%s</key><real>%g</real>", key.c_str(), value);
        }
        return m_folder.write(name, "<plist><dict>" + keys + "</dict></plist>");
    }

    /// In the middle of the view.
    ParticleSystem* add(const Numbers& numbers, const std::string& keys = {}) const {
        // Each call overwrites the same file, while systems made from earlier contents go on
        // running.
        const std::string path = write("system.plist", numbers, kImage + keys);
        return scene()->add(ParticleSystem::fromFile(path), {50, 50});
    }

    /// Adds a system whose only particle, 10 points wide, lives for two seconds and has just
    /// been born.
    ParticleSystem* addSingle(Numbers numbers, const std::string& keys = {}) const {
        // insert leaves keys that are already there alone, so the caller's numbers win over these:
        // a size of 29 stays 29.
        numbers.insert({{"capacity", 1}, {"life", 2}, {"rate", 100}, {"size", 10}, {"fadeOut", 0}});
        scene()->removeAllChildren();
        ParticleSystem* system = add(numbers, keys);
        tick();
        return system;
    }

    TemporaryFolder m_folder;
};

TEST_F(Particles, AreEmittedAtTheirRateUpToTheCapacity) {
    // With no rate given, 20 particles after one second match 40 / 2, the capacity spread over the
    // lifetime.
    ParticleSystem* steady = add({{"capacity", 40}, {"life", 2}});
    ParticleSystem* full = add({{"capacity", 7}, {"rate", 1e6}, {"life", 5}});
    // The warm-up emits 10 a second for 3 seconds before the first frame. After one more second
    // the oldest is about 4 seconds old, short of its 5, so all 30 remain.
    ParticleSystem* warm = add({{"rate", 10}, {"life", 5}, {"warmUp", 3}});
    EXPECT_NEAR(warm->particleCount(), 30, 1);
    warm->setEmissionRate(0);
    wait(1);
    EXPECT_NEAR(steady->particleCount(), 20, 1);
    EXPECT_EQ(full->particleCount(), 7u);
    EXPECT_NEAR(warm->particleCount(), 30, 1);
}

TEST_F(Particles, ASystemGoesWithItsLastParticleIfAskedTo) {
    // The burst is far shorter than a frame and still has to give 0.001 * 20500 = 20.5, hence 20
    // whole particles. They are alive at 0.9 seconds and gone at 1.1.
    const Numbers burst{{"duration", 0.001}, {"rate", 20500}, {"life", 1}};
    const Ref<ParticleSystem> staying = add(burst);
    const Ref<ParticleSystem> going = add(burst);
    going->setRemovesWhenFinished(true);
    wait(0.9f);
    EXPECT_EQ(going->particleCount(), 20u);
    EXPECT_TRUE(going->parent());
    wait(0.2f);
    EXPECT_FALSE(going->parent());
    EXPECT_TRUE(staying->parent());
}

TEST_F(Particles, MoveGrowAndTurnAsDefined) {
    // Boxes are measured from the bottom left. Gravity moves the centre by -60 / 2 = -30, from 50
    // to 20. Drag 1 shortens the path to 63.3 * (1 - 1/e) = 40. The scale is halfway from 1 to 3
    // after one of two seconds, so 10 points become 20. The last square has turned 15 + 30 = 45
    // degrees, and its diagonal of about 41 points paints 40 pixels.
    const std::pair<Numbers, Rect> afterOneSecond[] = {
        {{{"speed", 30}}, {45, 75, 10, 10}},
        {{{"speed", 30}, {"angle", 180}, {"offsetY", -20}}, {15, 25, 10, 10}},
        {{{"gravityY", -60}}, {45, 15, 10, 10}},
        {{{"speed", 63.3}, {"angle", 0}, {"drag", 1}}, {85, 45, 10, 10}},
        {{{"endScale", 3}}, {40, 40, 20, 20}},
        {{{"size", 29}, {"rotation", 15}, {"spin", 30}}, {30, 30, 40, 40}}};
    for (const auto& [numbers, box] : afterOneSecond) {
        addSingle(numbers);
        wait(1);
        draw();
        EXPECT_EQ(paintedBox(), box) << testing::PrintToString(numbers);
    }
}

TEST_F(Particles, FadeInAndOutInTheirColour) {
    addSingle({{"opacity", 0.8}, {"fadeIn", 0.25}, {"fadeOut", 0.5}},
              "<key>colors</key><array><string>#FA0000</string></array>");
    // The waits add up to 0.25, 0.75 and 1.75 seconds, and fades are shares of the two-second
    // life. Full strength is 250 * 0.8 = 200; the first moment is halfway through the fade-in, and
    // the last has a quarter of the fade-out left.
    for (const auto& [seconds, red] : {std::pair{0.25f, 100}, {0.5f, 200}, {1, 50}}) {
        wait(seconds);
        draw();
        EXPECT_THAT(pixelAt({50, 50}), looksLike({std::uint8_t(red), 0, 0}));
    }
}

TEST_F(Particles, AddLightOrCover) {
    ParticleSystem* system =
        addSingle({{"capacity", 2}, {"rate", 200}, {"opacity", 0.4}}, "<key>additive</key><true/>");
    draw();
    // Two white particles of opacity 0.4 overlap. Added, they give 0.8 * 255 = 204; covering, 0.4
    // + 0.6 * 0.4 = 0.64, which is 163.
    EXPECT_THAT(pixelAt({50, 50}), looksLike({204, 204, 204}));
    system->setAdditive(false);
    draw();
    EXPECT_THAT(pixelAt({50, 50}), looksLike({163, 163, 163}));
}

TEST_F(Particles, FollowTheirSystemUnlessTheyTrail) {
    // The system moves from 50 to 20 after the birth. A particle 10 wide then starts at 15 if it
    // follows and at 45 if it stays.
    for (const auto& [trails, left] : {std::pair{"<false/>", 15}, {"<true/>", 45}}) {
        addSingle({}, std::string("<key>trails</key>") + trails)->setX(20);
        draw();
        EXPECT_EQ(paintedBox().x, left);
    }
}

TEST_F(Particles, FillTheirAreaInOneCallWithoutAllocatingOrUsingTheGamesGenerator) {
    seedRandom(1);
    // The first number after seeding with 1. Seeding again and drawing it at the end shows whether
    // the particles took numbers from the shared generator in between.
    const int expected = randomInt(0, 1000000);
    seedRandom(1);
    const auto map = readPropertyList(
        write("area.plist",
              {{"capacity", 2000}, {"size", 2}, {"areaWidth", 58}, {"areaHeight", 18}}, ""));
    scene()->add(ParticleSystem::fromDefinition(*map, solidFrame({4, 4}, kRed)), {50, 50});
    tick();
    EXPECT_EQ(countAllocations([] { wait(2); }), 0);
    draw();
    // Centres spread over 58 by 18 points, and half a particle adds 1 on each side, which makes 60
    // by 20.
    EXPECT_EQ(paintedBox(), (Rect{20, 40, 60, 20}));
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_EQ(randomInt(0, 1000000), expected);
}

TEST_F(Particles, ABadFileGivesOneWarningAndNoSystem) {
    const std::string paths[] = {
        m_folder.path("missing.plist"),
        m_folder.write("cut.plist", "<plist><dict><key>"),
        write("imageless.plist", {}, ""),
        write("crowd.plist", {{"capacity", 1e12}}, kImage),
        write("none.plist", {{"capacity", -1}}, kImage),
        write("lifeless.plist", {{"life", 0}}, kImage),
        write("ancient.plist", {{"warmUp", 1e5}}, kImage),
        write("nan.plist", {{"speedSpread", NAN}}, kImage),
        write("flag.plist", {}, kImage + "<key>additive</key><array/>"),
        write("number.plist", {}, kImage + "<key>rate</key><array/>"),
        write("plain.plist", {}, kImage + "<key>colors</key><array/>"),
        write("red.plist", {}, kImage + "<key>colors</key><array><string>red</string></array>")};
    for (const std::string& path : paths) {
        EXPECT_FALSE(ParticleSystem::fromFile(path)) << path;
        EXPECT_EQ(takeWarnings(path), 1) << path;
    }
    const std::string lost = write("lost.plist", {}, "<key>image</key><string>lost.png</string>");
    EXPECT_FALSE(ParticleSystem::fromFile(lost));
    // Here the warning names the image and not the property list.
    EXPECT_EQ(takeWarnings("lost.png"), 1);
    EXPECT_FALSE(ParticleSystem::fromDefinition({}, nullptr));
}

}  // namespace
