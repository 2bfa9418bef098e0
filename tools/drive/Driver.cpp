/*
 * Hosts the game and puts counted frames in place of real time. The constructor installs a clock,
 * a URL opener and a Java call observer that all point back at the driver, and the destructor
 * takes them out again. Each step of frames advances the count first; the calendar and the length
 * of the sound recording both follow from that count. The remaining methods read the director's
 * scenes or write what was gathered to disk.
 */
#include "tools/drive/Driver.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/app/Device.h"
#include "engine/app/Director.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Calendar.h"
#include "engine/base/Random.h"
#include "engine/java/Java.h"

using namespace engine;

namespace drive {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kChannels = 2;

// Lists a subtree in drawing order; an invisible node hides its children too. The split relies on
// children being sorted by z: with children at -1, 0 and 2 the order is -1, the node itself, 0, 2.
void collectVisible(Node& node, std::vector<Node*>& found) {
    if (!node.isVisible()) return;
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) {
        collectVisible(**child, found);
    }
    found.push_back(&node);
    for (; child != children.end(); ++child) collectVisible(**child, found);
}

// Writes the lowest byte first, as WAV needs: 44100 in four bytes is 44 AC 00 00 in hex. A
// negative sample wraps on conversion, and its low bytes are the right two's complement.
void writeNumber(std::ostream& file, std::size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> (8 * i)));
}

}  // namespace

std::optional<std::time_t> parseLocalTime(const std::string& text) {
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    if (!end || *end) return std::nullopt;
    // Lets mktime work out whether summer time applies; the zero from above would mean standard
    // time and shift summer dates by an hour.
    time.tm_isdst = -1;
    return std::mktime(&time);
}

std::string className(const Node& node) {
    static std::map<const std::type_info*, std::string> known;
    std::string& name = known[&typeid(node)];
    if (name.empty()) {
        char* demangled = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
        name = demangled;
        // "engine::Node" becomes "Node". Without a colon, npos + 1 is 0 and nothing is erased.
        name.erase(0, name.rfind(':') + 1);
        std::free(demangled);
    }
    return name;
}

std::unique_ptr<Driver> Driver::start(const Options& options) {
    // The constructor runs before the host starts, so the offscreen setting, the seeds and the
    // hooks are in place by then. If the host fails, the driver's destructor removes the hooks.
    std::unique_ptr<Driver> driver(new Driver(options));
    desktop::Options hostOptions = options;
    hostOptions.size = options.size.value_or(Size{720, 1280});
    driver->m_host = desktop::Host::start(hostOptions);
    return driver->m_host ? std::move(driver) : nullptr;
}

Driver::Driver(const Options& options) : m_recordsSound(options.recordsSound) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    seedRandom(options.seed);
    std::srand(options.seed);
    // Whole seconds only: after 150 frames the clock stands 2 seconds past the start.
    calendar::replaceClock(
        [this, start = options.now] { return start + m_frames / kFramesPerSecond; });
    device::replaceUrlOpener([this](const std::string& url) {
        m_openedUrls.push_back(url);
        return true;
    });
    java::setCallObserver(
        [this](const java::Method& method, const std::vector<std::string>& arguments) {
            const std::string path = method.classPath;
            m_calls.push_back({path.substr(path.rfind('/') + 1) + '.' + method.name, arguments});
        });
}

Driver::~Driver() {
    // The host goes first, while the hooks it may still reach are in place. They capture this, so
    // they must be gone before the members are.
    m_host.reset();
    java::setCallObserver({});
    device::replaceUrlOpener({});
    calendar::replaceClock({});
}

void Driver::frames(int count) {
    for (int i = 0; i < count && !director().hasEnded(); ++i) {
        ++m_frames;
        if (m_recordsSound) recordSound();
        m_host->waitForOtherThreads();
        m_tick ? m_tick() : director().tick();
    }
}

// The mix is pulled in the device's buffers, as far as the virtual clock has come.
void Driver::recordSound() {
    constexpr std::size_t kBuffer = Mixer::kBufferFrames * kChannels;
    // Counts samples, two per sound frame. At a rate of 44100 and 512-frame buffers, frame 1 needs
    // 1470 samples and gets two buffers, 2048; frame 2 needs 2940, so one more is enough.
    const std::size_t due = m_frames * Mixer::kSampleRate / kFramesPerSecond * kChannels;
    while (m_recording.size() < due) {
        m_recording.resize(m_recording.size() + kBuffer);
        mixer().render(std::span(m_recording).last(kBuffer));
    }
}

std::string Driver::sceneName() const {
    const Scene* scene = director().runningScene();
    return scene ? className(*scene) : "";
}

std::vector<Node*> Driver::visibleNodes() const {
    std::vector<Node*> found;
    for (Scene* root : {director().runningScene(), director().overlay()}) {
        if (root) collectVisible(*root, found);
    }
    return found;
}

bool Driver::saveScreenshot(const std::string& path) const {
    // Draws afresh, so the picture shows the current state without a tick or a move of the clock.
    director().draw();
    return director().view()->capture().save(path);
}

bool Driver::saveRecording(const std::string& path) const {
    constexpr int kSampleBytes = 2;
    const std::size_t bytes = m_recording.size() * kSampleBytes;
    std::ofstream file(path, std::ios::binary);
    // This size leaves out the file's first 8 bytes: 44 bytes of header less 8 is 36, plus the
    // samples.
    writeNumber(file << "RIFF", 36 + bytes, 4);
    writeNumber(file << "WAVEfmt ", 16, 4);
    writeNumber(file, 1, 2);  // Plain PCM.
    writeNumber(file, kChannels, 2);
    writeNumber(file, Mixer::kSampleRate, 4);
    writeNumber(file, Mixer::kSampleRate * kChannels * kSampleBytes, 4);
    writeNumber(file, kChannels * kSampleBytes, 2);
    writeNumber(file, 8 * kSampleBytes, 2);
    writeNumber(file << "data", bytes, 4);
    for (const float sample : m_recording) {
        // Without the clamp, a sample of 1.5 would give 49150, which wraps to a negative value in
        // 16 bits.
        writeNumber(file, static_cast<int>(std::clamp(sample, -1.0f, 1.0f) * 32767), kSampleBytes);
    }
    // Flushing brings a late write error to light; a file that failed to open also ends up here as
    // false.
    return file.flush().good();
}

}  // namespace drive
