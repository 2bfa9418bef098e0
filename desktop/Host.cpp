#include "desktop/Host.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <future>

#include "app/GameApplication.h"
#include "core/AppSettings.h"
#include "core/CStrinCfg.h"
#include "desktop/JavaSide.h"
#include "desktop/shell/Toast.h"
#include "engine/app/Device.h"
#include "engine/app/Director.h"
#include "engine/app/WorkQueue.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace desktop {
namespace {

void applyProperties(const Options& options) {
    constexpr std::pair<const char*, const char*> kAddresses[] = {
        {"content_host", AppSettings::kContentHost},
        {"privacy_url", AppSettings::kPrivacyUrl},
        {"terms_url", AppSettings::kTermsUrl},
        {"support_contact", AppSettings::kSupportContact}};
    const Properties& properties = options.properties;
    for (const auto& [key, setting] : kAddresses) {
        if (properties.contains(key)) {
            AppSettings::getInstance()->setOverride(setting, properties.at(key));
        }
    }
    if (properties.contains("locale")) device::setLocale(properties.at("locale"));
    log::setVerbose(options.isOn("debug"));
}

/// Left to itself, the heap soon keeps blocks as big as whole pictures after they are freed. It
/// must still keep the small ones that the graphics driver takes anew for every frame.
void tuneHeap() {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

/// The largest portrait window, up to the size that the art is drawn for, that fits the screen.
Size fittingWindowSize() {
    const float room = GLView::usableScreenSize().height * 0.9f;
    const float unit = std::clamp(std::floor(room / 16), 20.0f, 80.0f);
    return {9 * unit, 16 * unit};
}

}  // namespace

Host::Host() = default;

std::unique_ptr<Host> Host::start(const Options& options) {
    std::unique_ptr<Host> host(new Host);
    tuneHeap();
    applyProperties(options);
    std::string trouble = host->openFolders(options);
    if (trouble.empty()) trouble = host->launch(options);
    if (trouble.empty()) return host;
    log::info("%s", trouble.c_str());
    return nullptr;
}

Host::~Host() {
    director().shutDown();
    settings().close();
}

std::string Host::openFolders(const Options& options) {
    files::setAssetsFolder(options.assetsFolder);
    if (!files::exists(AppSettings::kFile)) {
        return "The game's assets are not in " + options.assetsFolder + "; ./play builds them.";
    }
    if (!files::createFolder(options.dataFolder)) {
        return "The folder for saved games, " + options.dataFolder + ", cannot be created.";
    }
    if (!m_lock.lock(options.dataFolder)) {
        return "Velquorandis is already running with the saved games in " + options.dataFolder;
    }
    files::setWritableFolder(options.dataFolder);
    return {};
}

std::string Host::launch(const Options& options) {
    velquorandis_create_application();
    Application::current()->requestContextAttributes();
    // This starts SDL's video, which like the JVM switches the locale, and so cannot run beside it.
    const Size fittingSize = fittingWindowSize();
    const auto sound = std::async(std::launch::async, [] { mixer(); });
    m_java = JavaSide::start(options, [&] {
        director().setView(
            GLView::create(GameApplication::kTitle, options.size.value_or(fittingSize)));
        if (director().view()) settings().open(files::writableFolder() + kStoreFile);
    });
    if (!director().view()) return "The window cannot be opened: " + GLView::lastError();
    // X11 encodes the title by the locale, which the JVM had switched while the window opened.
    director().view()->setTitle(GameApplication::kTitle);

    bool launched = false;
    director().handleEvent([&] { launched = Application::current()->onLaunch(); });
    // Trouble is found while a tick ends or an event is handled; the toast comes after that, and
    // after the trouble of another store. It is worded then, in the game's language by that time.
    settings().setTroubleHandler([](const storeTrouble::Notice& notice) {
        post([notice] { shell::showAfterOthers(localized(notice.key(), notice.file)); });
    });
    return launched ? "" : "The game could not be launched.";
}

void Host::enterBackground() {
    if (std::exchange(m_inBackground, true)) return;
    input().cancelTouches();
    director().handleEvent([] { Application::current()->onEnterBackground(); });
    settings().flush();
}

void Host::enterForeground() {
    if (!std::exchange(m_inBackground, false)) return;
    director().handleEvent([] { Application::current()->onEnterForeground(); });
}

void Host::waitForOtherThreads() {
    if (m_java) m_java->waitUntilIdle();
    BackgroundJob::waitForAll();
}

}  // namespace desktop
