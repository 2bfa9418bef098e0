/*
 * Plays generated tones through the shared mixer and measures the samples it returns. Most tests
 * open no device: they call hear or hearBoth, which render the next frames and so are also what
 * makes time pass. Loading happens in background jobs whose answers arrive as posted work, so a
 * test calls finishLoads before it looks at results. Since the mixer outlives each test, the
 * fixture stops the voices and lets the limiter settle at the end.
 */
#include "engine/audio/Mixer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <numbers>
#include <numeric>
#include <thread>

#include "engine/app/WorkQueue.h"
#include "engine/audio/Pcm.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "tests/support/Allocations.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Warnings.h"

namespace engine {
namespace {

using Samples = std::vector<float>;
using testing::ElementsAre;

constexpr int kRate = Mixer::kSampleRate;
constexpr int kBuffer = Mixer::kBufferFrames;
// Has to match the length that encodeTone writes, rate / 4 frames.
constexpr int kToneFrames = kRate / 4;
constexpr double kPitch = 441;
constexpr float kAudible = 0.1f;

// In radians. Tones are both generated and measured with it; passing the file's own rate keeps the
// pitch the same at another rate.
double phaseAt(size_t frame, int rate = kRate) {
    return 2 * std::numbers::pi * kPitch * static_cast<double>(frame) / rate;
}

float peak(const Samples& samples) {
    // The projection only steers the comparison: max returns the sample with its sign, so the
    // outer abs is needed. The samples must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The share of the energy that is at the tone's pitch: 1 for a clean tone.
double purity(const Samples& samples) {
    // A sine of amplitude a over n samples has a correlation of a * n / 2 and an energy of a * a *
    // n / 2, which makes the result 1. Adding the cosine part makes it independent of the phase at
    // which the samples begin. Silence gives 0 / 0, a NaN, which fails the comparisons made here.
    double sine = 0, cosine = 0, energy = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sine += samples[i] * std::sin(phaseAt(i));
        cosine += samples[i] * std::cos(phaseAt(i));
        energy += samples[i] * samples[i];
    }
    return 2 * (sine * sine + cosine * cosine) / (energy * static_cast<double>(samples.size()));
}

/// The next frames of the mix, interleaved.
Samples hearBoth(int frames) {
    // Filled with a value far out of range, so that a sample which render leaves unwritten shows
    // up.
    Samples mix(2 * frames, 9.0f);
    mixer().render(mix);
    return mix;
}

/// One channel of the next frames of the mix.
Samples hear(int frames, int channel = 0) {
    // Both channels are rendered and the mix moves on, so asking for channel 0 and then 1 hears
    // successive stretches, not the same one.
    const Samples mix = hearBoth(frames);
    Samples heard;
    for (int i = 0; i < frames; ++i) heard.push_back(mix[2 * i + channel]);
    return heard;
}

/// The sound's frames `first` onwards, as the mix should have them: mono on both sides.
Samples expectedFrames(const Pcm& pcm, std::size_t first, std::size_t count, bool loop = false) {
    Samples expected;
    for (std::size_t frame = first; frame < first + count; ++frame) {
        const std::size_t at = loop ? frame % pcm.frames() : frame;
        const bool sounds = at < pcm.frames();
        // Mono gives sides 0 and 0, stereo 0 and 1.
        for (const int side : {0, pcm.channels - 1}) {
            // Tests compare these values for equality with the mix, so the scaling must give the
            // very same floats as the mixer does.
            expected.push_back(sounds ? pcm.samples[at * pcm.channels + side] / 32768.0f : 0);
        }
    }
    return expected;
}

/// The largest difference between neighbouring samples of one channel.
float largestStep(const Samples& samples) {
    // A click shows as a step much larger than those of the tone itself.
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

/// By the end of the next buffer, and from then on: a sound that was cut short has faded out.
bool fallsSilent() {
    // The order matters, as each call renders a buffer: the first may still hold the fade and only
    // has to end on zero, the second has to be silent throughout.
    return hear(kBuffer).back() == 0 && peak(hear(kBuffer)) == 0;
}

// Searches backwards through the next second and returns the position just after the last audible
// sample: 0 if there is none, kRate if the last frame is audible. Only positive samples count, so
// the result may fall short of the true end by part of a period; callers allow 100 frames for
// that.
int audibleFrames() {
    const Samples heard = hear(kRate);
    const auto last =
        std::find_if(heard.rbegin(), heard.rend(), [](float s) { return s > kAudible; });
    return static_cast<int>(heard.rend() - last);
}

void finishLoads() {
    // Waiting comes first, because the finished jobs leave their answers as posted work. A load
    // that such an answer starts in turn needs another call.
    BackgroundJob::waitForAll();
    runPostedWork();
}

// Gives each test a folder of its own with an encoded tone in it, and leaves the shared mixer
// quiet for the next test.
class MixerTest : public testing::Test {
protected:
    /// A quarter of a second of a tone, loud unless asked, on the first channel only.
    std::string encodeTone(const std::string& name, int rate = kRate, int channels = 1,
                           double amplitude = 26000) const {
        // Interleaved and zeroed: only every channels-th sample is written below, so the right
        // side of a stereo tone stays silent.
        std::vector<std::int16_t> pcm(rate / 4 * channels);
        for (int i = 0; i < rate / 4; ++i) {
            pcm[i * channels] = static_cast<std::int16_t>(amplitude * std::sin(phaseAt(i, rate)));
        }
        const std::string raw =
            folder.write("raw", {reinterpret_cast<char*>(pcm.data()), pcm.size() * 2});
        // Needs the lame program. It takes the rate in kHz, so 22050 is passed as 22.05, and the
        // raw input as 16-bit samples.
        const std::string command =
            format("lame --quiet -r -s %g -m %c -b 128 '%s' '%s' 2>/dev/null", rate / 1000.0,
                   channels == 1 ? 'm' : 's', raw.c_str(), folder.path(name).c_str());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return folder.path(name);
    }

    void preload(const std::string& path) {
        // Answers are appended in the order they arrive, so a test that preloads in several rounds
        // has to empty results in between.
        mixer().preload(path, [this](bool loaded) { results.push_back(loaded); });
    }

    void TearDown() override {
        // Goes first, so that the device no longer pulls frames while silenceAll renders them.
        mixer().closeDevice();
        silenceAll();
    }

    void silenceAll() {
        mixer().resume();
        // Ids count upwards, so going down from the newest one reaches every voice still playing.
        // Stopping an id whose voice has ended does nothing.
        for (SoundId id = mixer().play(tone); id > 0; --id) mixer().stop(id);
        hear(10 * kRate);  // Lets the limiter recover.
    }

    // Must stay above tone, whose initializer already writes into the folder.
    test::TemporaryFolder folder;
    std::string tone = encodeTone("tone.mp3");
    std::vector<bool> results;
};

TEST_F(MixerTest, ASoundStartsInTheNextBufferWhetherPreloadedOrNot) {
    const std::string preloaded = encodeTone("preloaded.mp3");
    const std::string loading = encodeTone("loading.mp3");
    preload(preloaded);
    finishLoads();
    // With its file gone, this sound can only come from what the preload kept in memory.
    std::filesystem::remove(preloaded);
    // Not waited for, so play meets a load that may still be under way.
    preload(loading);

    std::vector<Samples> beginnings;
    for (const std::string& path : {tone, preloaded, loading}) {
        EXPECT_GT(mixer().play(path), 0);
        beginnings.push_back(hear(kBuffer));
        EXPECT_GT(peak(beginnings.back()), 0.4f) << path;
        // A sine is 0 at frame 0, so frame 1 is the first that can tell whether the sound began on
        // time.
        EXPECT_GT(beginnings.back()[1], 0.04f) << "later than the buffer's start: " << path;
        EXPECT_NEAR(kBuffer + audibleFrames(), kToneFrames, 100) << path;
    }
    // Comparable because audibleFrames has rendered a whole second after each sound, by which time
    // the quarter-second tone is over.
    EXPECT_THAT(beginnings, testing::Each(beginnings.front()));
    finishLoads();
    EXPECT_THAT(results, ElementsAre(true, true));
}

TEST_F(MixerTest, PlaysEachFrameOnceAtFullLevelAndEndsAfterTheLast) {
    struct Case {
        int channels;
        bool loop;
        int buffer;
    };
    // The buffer sizes let the sound's end, or the loop's seam, fall at different places within a
    // buffer.
    for (const auto [channels, loop, buffer] :
         {Case{1, false, 100}, Case{1, false, kToneFrames - 1}, Case{2, false, kBuffer},
          Case{1, true, 1000}}) {
        const std::string path =
            encodeTone(format("exact%d%d.mp3", channels, loop), kRate, channels);
        const Pcm pcm = decodeMp3(path).value();
        SCOPED_TRACE(path);
        const SoundId id = mixer().play(path, loop);
        const std::size_t frames = loop ? 3 * pcm.frames() : pcm.frames();
        Samples heard;
        for (std::size_t first = 0; first < frames; first += buffer) {
            std::ranges::copy(
                hearBoth(static_cast<int>(std::min<std::size_t>(buffer, frames - first))),
                std::back_inserter(heard));
            // The voice has to go with the buffer that holds its last frame, not one buffer later.
            EXPECT_EQ(mixer().voiceCount(), loop || first + buffer < frames ? 1 : 0);
        }
        // Exact equality: a single voice passes through mixing and limiting unchanged, with no
        // frame lost or doubled at a buffer's edge or a loop's seam.
        ASSERT_EQ(heard, expectedFrames(pcm, 0, frames, loop));
        mixer().stop(id);
        EXPECT_TRUE(fallsSilent());
    }
}

TEST_F(MixerTest, PauseHoldsEachVoiceOnItsFrame) {
    const Pcm pcm = decodeMp3(tone).value();
    mixer().play(tone);
    hear(777);
    mixer().pause();
    EXPECT_TRUE(fallsSilent());
    const SoundId during = mixer().play(tone);
    const Samples duringPause = hearBoth(kBuffer);
    // Left playing, it would be mixed into the frames compared after the resume.
    mixer().stop(during);
    EXPECT_TRUE(fallsSilent());
    mixer().resume();
    // Leaves the fade in out of the comparison below. The tone has by then moved on by two ramps,
    // one fading out and one fading in.
    hear(Mixer::kRampFrames);
    EXPECT_EQ(duringPause, expectedFrames(pcm, 0, kBuffer)) << "a sound started in a pause plays";
    // Where it came to rest at the end of its fade, and on at full level after the fade in.
    EXPECT_EQ(hearBoth(kBuffer), expectedFrames(pcm, 777 + 2 * Mixer::kRampFrames, kBuffer));
}

TEST_F(MixerTest, AVoiceCutShortFadesOutWithinTheNextBufferAndResumesWithoutAStep) {
    // With an amplitude of 0 it occupies voices without adding to what is heard.
    const std::string quiet = encodeTone("quiet.mp3", kRate, 1, 0);
    using Step = std::function<void(SoundId)>;
    const Step stop = [](SoundId tone) { mixer().stop(tone); };
    // All voices are taken by then, so one more sound pushes out the oldest, which is the tone.
    const Step takeOver = [&](SoundId) { mixer().play(quiet); };
    const Step pause = [](SoundId) { mixer().pause(); };
    const Step wait = [](SoundId) {};
    const Step resume = [](SoundId) { mixer().resume(); };
    struct Case {
        const char* what;
        std::vector<Step> steps;  // One before each buffer.
        bool fadesOut;
    };
    for (const auto& [what, steps, fadesOut] :
         {Case{"stopped", {stop}, true}, Case{"taken over", {takeOver}, true},
          Case{"paused", {pause}, true}, Case{"resumed", {pause, wait, resume}, false}}) {
        // The tone is the oldest of a full set of voices, and at its loudest when it is cut.
        const SoundId id = mixer().play(tone);
        for (int i = 1; i < Mixer::kMaxVoices; ++i) mixer().play(quiet);
        Samples heard = hear(777);
        // The undisturbed tone sets the measure. Its amplitude is about 26000 / 32768 = 0.79, so a
        // hard cut at the top would leap by nearly that much, far beyond 1.2 times its usual step.
        const float toneStep = largestStep(heard);
        for (const Step& step : steps) {
            step(id);
            std::ranges::copy(hear(kBuffer), std::back_inserter(heard));
        }
        EXPECT_LT(largestStep(heard), 1.2f * toneStep) << what;
        // Renders one more buffer if the last sample was 0. For the resumed tone the answer has to
        // be no, as it plays on.
        EXPECT_EQ(heard.back() == 0 && peak(hear(kBuffer)) == 0, fadesOut) << what;
        silenceAll();
    }
}

TEST_F(MixerTest, OneVoiceTooManyTakesThePlaceOfTheOldestThatDoesNotLoop) {
    struct Case {
        std::vector<int> loops;  // Of the voices 1 to 64.
        SoundId replaced;
    };
    std::vector<int> all(Mixer::kMaxVoices);
    std::iota(all.begin(), all.end(), 1);
    const std::vector<int> allButLast(all.begin(), all.end() - 1);
    // With voices 1 and 2 looping, number 3 is the oldest that may go. If only 64 does not loop,
    // it goes although it is the newest, and if all loop, the oldest gives way after all.
    for (const auto& [loops, replaced] :
         {Case{{2, 64}, 1}, Case{{1, 2}, 3}, Case{allButLast, 64}, Case{all, 1}}) {
        SoundId first = 0;
        for (int voice = 1; voice <= Mixer::kMaxVoices + 1; ++voice) {
            const SoundId id = mixer().play(tone, std::ranges::count(loops, voice) > 0);
            if (voice == 1) first = id;
        }
        ASSERT_EQ(mixer().voiceCount(), Mixer::kMaxVoices);
        std::vector<SoundId> gone;
        for (SoundId id = first; id <= first + Mixer::kMaxVoices; ++id) {
            const int before = mixer().voiceCount();
            mixer().stop(id);
            // A stop that leaves the count unchanged met an id without a voice. This relies on ids
            // being consecutive, and it also clears the mixer for the next case.
            if (mixer().voiceCount() == before) gone.push_back(id - first + 1);
        }
        EXPECT_THAT(gone, ElementsAre(replaced)) << testing::PrintToString(loops);
    }
}

TEST_F(MixerTest, ASoundAtAnotherRateIsRefusedWithOneLineAndTheRestPlays) {
    for (const int rate : {22050, 24000, 48000}) {
        const std::string path = encodeTone(format("rate%d.mp3", rate), rate);
        preload(path);
        finishLoads();
        // Takes the answers out, so the next rate starts with an empty list.
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(false)) << rate;
        EXPECT_EQ(mixer().play(path), kNoSound) << rate;
        // One warning covers both the preload and the play that followed it.
        EXPECT_EQ(test::takeWarnings(path), 1) << rate;
    }
    mixer().play(tone);
    EXPECT_GT(peak(hear(kBuffer)), 0.4f);
}

// A failure is remembered by path: play refuses the file from then on without opening it again or
// warning a second time. Only a new preload gives it another chance, whether a preload or a play
// failed first.
TEST_F(MixerTest, ASoundThatCannotBePlayedIsDecodedAgainOnlyByAPreload) {
    const std::string whole = files::read(tone).value();
    const auto damaged = [&](const std::string& name) {
        // The first half of an encoded file begins well but is cut off, and that counts as
        // damaged.
        return folder.write(name, whole.substr(0, whole.size() / 2));
    };
    struct Case {
        std::string path;
        bool preloadedFirst;
    };
    for (const auto& [path, preloadedFirst] :
         {Case{encodeTone("rate1.mp3", 48000), true}, Case{encodeTone("rate2.mp3", 22050), false},
          Case{damaged("damaged1.mp3"), true}, Case{damaged("damaged2.mp3"), false}}) {
        SCOPED_TRACE(path);
        if (preloadedFirst) {
            preload(path);
            finishLoads();
        }
        EXPECT_EQ(mixer().play(path), kNoSound);
        // Were it decoded again, the file would play now.
        folder.write(std::filesystem::path(path).filename(), whole);
        EXPECT_EQ(mixer().play(path), kNoSound);
        EXPECT_EQ(test::takeWarnings(path), 1);
        preload(path);
        finishLoads();
        EXPECT_GT(mixer().play(path), 0);
    }
}

TEST_F(MixerTest, MixingABufferAllocatesNothing) {
    mixer().play(tone, true);
    mixer().play(tone);
    // Both voices go on using the sound after it is unloaded.
    mixer().unload(tone);
    Samples buffer(2 * kBuffer);
    // Two tone lengths of buffers, so the count takes in the loop's seam and the end of the plain
    // voice.
    for (int i = 0; i < 2 * kToneFrames / kBuffer; ++i) {
        ASSERT_EQ(test::countAllocations([&] { mixer().render(buffer); }), 0) << i;
    }
}

TEST_F(MixerTest, KeepsPitchSideAndLevel) {
    mixer().play(encodeTone("left.mp3", kRate, 2));
    // Skips the start of the tone; the 4000 frames measured next still lie well within it.
    hear(kBuffer);
    const Samples left = hear(2000);
    EXPECT_GT(purity(left), 0.999);
    EXPECT_NEAR(peak(left), 0.76f, 0.04f);
    // The 2000 frames after those in left, this time on the right side.
    EXPECT_LT(peak(hear(2000, 1)), 0.001f);
    // Lets the stereo tone end before the mono one is measured.
    hear(kRate);

    mixer().play(tone);
    hear(kBuffer);
    for (const int channel : {0, 1}) EXPECT_NEAR(peak(hear(2000, channel)), 0.76f, 0.04f);
}

TEST_F(MixerTest, TwentyVoicesDoNotClipAndStayOnTime) {
    // A peak right at the start of a device's buffer leaves the limiter the least time.
    for (const int framesBefore : {0, kBuffer - 10}) {
        hear(framesBefore);
        // Added up, twenty tones would peak near 20 * 0.79 = 16, so the limiter has to bring them
        // down at once.
        for (int i = 0; i < 20; ++i) mixer().play(tone);
        Samples attack;
        for (int i = 0; i < 8; ++i) std::ranges::copy(hear(kBuffer), std::back_inserter(attack));
        EXPECT_LE(peak(attack), 1.0f);
        EXPECT_GT(attack[1], 0.01f) << "late";
        // Four samples in a row at exactly 1 would mean that the peak was cut off rather than
        // turned down.
        EXPECT_TRUE(std::search_n(attack.begin(), attack.end(), 4, 1.0f) == attack.end())
            << "a flat top";
        const Samples held = hear(4000);
        EXPECT_THAT(peak(held), testing::AllOf(testing::Gt(0.7f), testing::Le(1.0f)));
        EXPECT_GT(purity(held), 0.99);  // Cut off at the top, it would be near 0.83.
        hear(10 * kRate);
    }
}

TEST_F(MixerTest, ALoopSoundsUntilItIsStoppedAndStaleIdsStopNothing) {
    const SoundId ended = mixer().play(tone);
    hear(kRate);
    const SoundId loop = mixer().play(tone, true);
    // None of these has a voice, so the loop has to play on.
    for (const SoundId stale : {ended, 0, kNoSound}) mixer().stop(stale);
    // The tone lasts a quarter of a second, so sound up to the end of a full second shows that it
    // repeats.
    EXPECT_GT(audibleFrames(), kRate - 100);
    mixer().stop(loop);
    EXPECT_TRUE(fallsSilent());
}

TEST_F(MixerTest, ResumeGoesOnFromWherePauseLeftOff) {
    mixer().play(tone);
    hear(5000);
    // Resuming without a pause must change nothing.
    mixer().resume();
    mixer().pause();
    EXPECT_TRUE(fallsSilent());
    // Longer than the tone itself: had the voice moved on while paused, nothing would be left to
    // hear.
    hear(kRate);
    mixer().resume();
    // 5000 frames were heard and one ramp was used up by the fade out.
    EXPECT_NEAR(audibleFrames(), kToneFrames - 5000 - Mixer::kRampFrames, 100);
}

TEST_F(MixerTest, AnUnloadedSoundPlaysOnAndIsThenForgotten) {
    const std::string path = encodeTone("gone.mp3");
    mixer().play(path);
    mixer().unload(path);
    EXPECT_NEAR(audibleFrames(), kToneFrames, 100);

    std::filesystem::remove(path);
    // Unloading dropped the samples, so play turns to the file again, which is gone.
    EXPECT_EQ(mixer().play(path), kNoSound);
    EXPECT_EQ(test::takeWarnings(path), 1);
}

TEST_F(MixerTest, EveryPreloadIsAnsweredLaterWhateverHappensMeanwhile) {
    preload(tone);
    mixer().unload(tone);
    finishLoads();
    // Unloading does not swallow the answer: it arrives as false.
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(false));

    preload(tone);
    mixer().unload(tone);
    // This later request brings the sound back, so the earlier one is answered with true as well.
    // Its own callback records nothing but starts another preload, whose answer takes the second
    // finishLoads.
    mixer().preload(tone, [this](bool) { preload(tone); });
    finishLoads();
    EXPECT_THAT(results, ElementsAre(true));
    finishLoads();
    EXPECT_THAT(results, ElementsAre(true, true));
}

TEST_F(MixerTest, AMissingOrDamagedFileIsOneWarning) {
    const std::string whole = files::read(tone).value();
    // The cases are no file, no bytes, bytes that are no MP3, and an MP3 cut off half-way.
    for (const std::string& path : {folder.path("missing.mp3"), folder.write("empty.mp3", ""),
                                    folder.write("text.mp3", std::string(9000, 'x')),
                                    folder.write("cut.mp3", whole.substr(0, whole.size() / 2))}) {
        preload(path);
        finishLoads();
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(false)) << path;
        EXPECT_EQ(mixer().play(path), kNoSound) << path;
        EXPECT_EQ(test::takeWarnings(path), 1) << path;
    }
}

TEST_F(MixerTest, WithoutADeviceItSaysSoAndVoicesDoNotPileUp) {
    // SDL reads the variable when the device is opened, so it is set before that. No driver has
    // this name, so opening fails.
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(mixer().openDevice());
    EXPECT_EQ(test::loggedLines("No audio device").size(), 1u);

    mixer().play(tone, true);
    // A play still succeeds when the voices are full, because the oldest plain one makes room.
    for (int i = 0; i < 1000; ++i) ASSERT_GT(mixer().play(tone), 0);
    EXPECT_EQ(mixer().voiceCount(), Mixer::kMaxVoices);
    // With no device to pull the mix, rendering is what lets the plain voices end.
    hear(kRate);
    EXPECT_EQ(mixer().voiceCount(), 1) << "the loop keeps its voice";
}

TEST_F(MixerTest, WithoutASoundCardOnlyTheNoticeIsPrintedUnlessDebugging) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    // Knows no device, as where there is no sound card.
    setenv("ALSA_CONFIG_PATH", folder.write("alsa.conf", "").c_str(), 1);
    for (const bool debug : {false, true}) {
        log::setVerbose(debug);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(mixer().openDevice());
        const std::string printed = testing::internal::GetCapturedStderr();
        const auto notice = printed.find("No audio device (");
        // The first line break after the notice is the last character printed, so nothing follows
        // it.
        EXPECT_EQ(printed.find('\n', notice), printed.size() - 1) << printed;
        // The notice stands at the very beginning unless debugging, when ALSA's own messages come
        // before it.
        EXPECT_EQ(notice == 0, !debug) << printed;
        EXPECT_EQ(printed.find("ALSA lib ") == 0, debug) << printed;
    }
    // The setting is shared by the whole process, so later tests would inherit it.
    log::setVerbose(false);
}

TEST_F(MixerTest, TheDevicePullsTheMix) {
    // SDL's disk driver writes the mix to a file in place of a sound card.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", folder.path("device.raw").c_str(), 1);
    ASSERT_TRUE(mixer().openDevice());
    mixer().play(tone);
    while (mixer().voiceCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Closed before the file is read, so that writing has ended.
    mixer().closeDevice();

    const std::string bytes = files::read(folder.path("device.raw")).value();
    Samples played(bytes.size() / sizeof(float));
    std::memcpy(played.data(), bytes.data(), bytes.size());
    // Both channels are in the file, 2 * kToneFrames samples. At an amplitude of 0.79 about 46 in
    // 100 of them lie above 0.1, so half of kToneFrames leaves ample room.
    EXPECT_GT(std::ranges::count_if(played, [](float s) { return s > kAudible; }), kToneFrames / 2);
}

TEST_F(MixerTest, TheProcessMayEndWhileItPlaysAndDecodes) {
    // The child process starts the program anew and runs only this test, rather than forking while
    // other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playAndExit = [this] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer().openDevice();
        mixer().play(tone, true);
        // Each further slash at the front makes a new name for the same file, so some hundreds of
        // loads are under way at the exit.
        for (std::string path = tone; path.size() < 500;) preload(path.insert(0, "/"));
        // Loads that have not read the file yet now find it missing, and even so nothing may be
        // printed: the pattern below demands an empty stderr.
        std::filesystem::remove_all(folder.path());
        std::exit(0);
    };
    EXPECT_EXIT(playAndExit(), testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace engine
