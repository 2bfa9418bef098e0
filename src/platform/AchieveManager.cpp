/*
 * Lets an unlock request through only if neither of two records holds its ID: the saved flag for
 * confirmed ones, and m_pending for those still awaiting an answer. Each request must be closed by
 * onUnlockResult() with the same ID, or later ones are skipped for as long as the program runs.
 */
#include "platform/AchieveManager.h"

#include "core/PlatformFunc.h"
#include "core/UDManager.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

std::string confirmedKey(const std::string& id) {
    return "achievement_confirmed_" + id;
}

}  // namespace

AchieveManager* AchieveManager::getInstance() {
    static auto* instance = new AchieveManager;
    return instance;
}

void AchieveManager::unlockAchievement(const std::string& id) {
    if (id.empty()) {
        log::debug("[Achievement] unlock skipped: empty id");
    } else if (UDManager::getInstance()->getUserBoolValue(confirmedKey(id), false)) {
        log::debug("[Achievement] unlock skipped: already confirmed, id=%s", id.c_str());
    } else if (!m_pending.insert(id).second) {
        log::debug("[Achievement] unlock skipped: request in progress, id=%s", id.c_str());
    } else {
        log::debug("[Achievement] unlock requested, id=%s", id.c_str());
        PlatformFunc::unlockAchievement(id);
    }
}

void AchieveManager::onUnlockResult(const std::string& id, bool ok) {
    // Erased on either outcome; after a failure no flag is saved, so the next request passes.
    m_pending.erase(id);
    if (ok) {
        UDManager::getInstance()->setUserBoolValue(confirmedKey(id), true);
        log::debug("[Achievement] unlock confirmed and saved, id=%s", id.c_str());
    } else {
        log::debug("[Achievement] unlock failed, retry allowed, id=%s", id.c_str());
    }
}
