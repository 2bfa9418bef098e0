/*
 * Runs the game in units of one tick or one event and draws the result. `handleEvent` wraps each
 * unit and finishes it in a fixed order: change of scene, release of autoreleased objects, commit
 * of settings. `replaceScene` only notes the next scene, so the code that asks for it can finish
 * while the old one is still there.
 */
#include "engine/app/Director.h"

#include "engine/action/ActionRunner.h"
#include "engine/app/Scheduler.h"
#include "engine/app/WorkQueue.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameStatistics.h"
#include "engine/storage/Settings.h"

namespace engine {

Size Director::windowSize() const {
    return m_view ? m_view->designResolution() : Size{720, 1280};
}

void Director::setShowsStatistics(bool shows) {
    m_statistics = shows ? make<FrameStatistics>() : nullptr;
}

void Director::replaceScene(Scene* scene) {
    if (scene) m_nextScene = scene;
}

Scene* Director::overlay() {
    if (!m_overlay) {
        m_overlay = make<Scene>();
        // Joined here because `switchScene` handles only the game's scenes; the overlay stays
        // through their changes.
        m_overlay->joinScene();
    }
    return m_overlay;
}

void Director::stopAnimation() {
    m_animating = false;
    mixer().pause();
}

void Director::startAnimation() {
    m_animating = true;
    mixer().resume();
}

void Director::tick() {
    // While stopped, posted work stays queued and the tick is not counted.
    if (!m_animating) return;
    handleEvent([this] {
        ++m_ticks;
        runPostedWork();
        actionRunner().tick(m_tickSeconds);
        scheduler().tick(m_tickSeconds);
    });
}

void Director::handleEvent(const std::function<void()>& handler) {
    // A nested call only runs its handler. Finishing is left to the outermost one, whose
    // autoreleased objects may still be in use.
    if (m_handlingEvent) return handler();

    m_handlingEvent = true;
    handler();
    switchScene();
    drainAutoreleasePool();
    settings().commit();
    m_handlingEvent = false;
}

void Director::draw() {
    if (!m_view) return;
    renderer().beginFrame(*m_view);
    // Drawn from bottom to top, skipping what is not there.
    for (Node* root : std::initializer_list<Node*>{m_scene, m_overlay, m_statistics}) {
        if (root) root->visit(renderer(), {});
    }
    renderer().endFrame();
}

void Director::shutDown() {
    handleEvent([this] {
        input().cancelTouches();
        for (Ref<Scene>* scene : {&m_scene, &m_overlay}) {
            if (*scene) (*scene)->leaveScene(true);
            *scene = nullptr;
        }
        // `switchScene` runs right after this handler and would otherwise start the pending scene.
        m_nextScene = nullptr;
        m_statistics = nullptr;
    });
    // Let go last, after the scenes have left and the pool has been drained.
    m_view = nullptr;
}

void Director::switchScene() {
    // Joining a scene may ask for yet another one. The pending slot is emptied first, so such a
    // request survives and gets the next round.
    while (m_nextScene) {
        const Ref<Scene> next = std::move(m_nextScene);
        if (m_scene) m_scene->leaveScene(true);
        m_scene = next;
        // The old scene goes for good before the new one loads what the two may share.
        drainAutoreleasePool();
        m_scene->joinScene();
    }
}

Director& director() {
    // Never destroyed, so it is still there for code that runs while the program exits.
    static auto* instance = new Director;
    return *instance;
}

Size windowSize() {
    return director().windowSize();
}

}  // namespace engine
