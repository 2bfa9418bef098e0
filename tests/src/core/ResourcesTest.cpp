/*
 * Checks when sheets, pictures and particles are loaded and released, and whether sound effects
 * obey their stored switch. Releasing is mostly delayed, so the tests move time forward and look
 * into the caches before and after. A picture that is still referenced survives its removal, so
 * when a reference is dropped matters as much as when the removal was requested.
 */
#include "core/Audio.h"
#include "core/ResourceHandler.h"
#include "core/ResourceManager.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Settings.h"
#include "tests/support/Warnings.h"
#include "tests/support/WidgetTest.h"

using namespace engine;

namespace {

class Resources : public test::WidgetTest {
protected:
    ResourceHandler& handler = *ResourceHandler::getInstance();
    ResourceManager& manager = *ResourceManager::getInstance();
};

// The frames go on the tick after the request, but the sprite still holds the picture. Once it has
// been removed, unloading without delay finds the picture free.
TEST_F(Resources, ASheetGoesOnTheNextTickButItsPictureStaysWhileItIsShown) {
    handler.toloadPlist("ReliveLayer.plist");
    Node* shown = scene()->add(Sprite::fromFrame("relive_img_bg.png"), {});
    test::tick();
    handler.unloadPlistDelay("ReliveLayer.plist", "ReliveLayer.png");
    EXPECT_TRUE(spriteFrames().find("relive_img_bg.png"));
    test::tick();
    EXPECT_FALSE(spriteFrames().find("relive_img_bg.png"));
    EXPECT_TRUE(textures().find("ReliveLayer.png"));

    shown->removeFromParent();
    test::tick();
    handler.unloadPlist("ReliveLayer.plist");
    EXPECT_FALSE(textures().find("ReliveLayer.png"));
}

TEST_F(Resources, ASheetThatTheNextScreenAsksForStays) {
    handler.toloadPlist("ReliveLayer.plist");
    handler.unloadPlistDelay("ReliveLayer.plist", "ReliveLayer.png");
    // Asking for the sheet again before the tick withdraws the pending removal. Otherwise the next
    // screen would lose frames that it has just loaded.
    handler.toloadPlist("ReliveLayer.plist");
    test::tick();
    EXPECT_TRUE(spriteFrames().find("relive_img_bg.png"));
}

// The delay runs from the first request and is not restarted: the second comes at 0.5 seconds,
// nothing has gone at 0.9, and by 1.1 one pass has served both. Names that were never loaded do no
// harm.
TEST_F(Resources, OnePassServesScenesThatWentTogetherAndKeepsBackWhatIsInUse) {
    Ref<Texture> inUse = textures().load("calendar.png");
    handler.toloadImage("window_icon.png");
    manager.removeTextureCache({"calendar.png", "never_loaded.png"});
    test::wait(0.5f);
    manager.removeTextureCache({"window_icon.png"});
    test::wait(0.4f);
    EXPECT_TRUE(textures().find("window_icon.png"));
    test::wait(0.2f);
    EXPECT_FALSE(textures().find("window_icon.png"));

    // A picture that was kept back is not retried by itself, even after it is free. It is still
    // remembered, though, and the next request takes it along, even one with an empty list.
    inUse = nullptr;
    test::wait(2);
    EXPECT_TRUE(textures().find("calendar.png"));
    manager.removeTextureCache({});
    test::wait(1.1f);
    EXPECT_FALSE(textures().find("calendar.png"));
}

TEST_F(Resources, LoadedParticlesNeedNoFiles) {
    handler.loadParticles();
    EXPECT_TRUE(handler.createParticle("particle/collecteffect.plist"));
    // With the assets out of reach, an effect can only come from what was loaded before.
    files::setAssetsFolder("/nowhere");
    EXPECT_TRUE(handler.createParticle("particle/bg/game_bg_a.plist"));
    EXPECT_FALSE(handler.createParticle("particle/missing.plist"));
    test::takeWarnings("particle/missing.plist");
}

TEST_F(Resources, EffectsFollowTheStoredSwitch) {
    // Plays an effect and mixes a short stretch of samples; silence stays below the threshold.
    const auto sounds = [] {
        Audio::getInstance()->playEffect("notes/60.mp3");
        std::vector<float> samples(4096);
        mixer().render(samples);
        return std::ranges::max(samples) > 0.01f;
    };
    settings().setBool("voice_enable", false);
    EXPECT_FALSE(sounds());
    // Turns effects on at once and also stores the choice, as the last check shows.
    Audio::getInstance()->setEffectCanPlay(true);
    EXPECT_TRUE(sounds());
    EXPECT_TRUE(settings().getBool("voice_enable", false));
}

}  // namespace
