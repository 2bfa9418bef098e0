/*
 * Downloads from a local HTTP server into a temporary folder and checks the reports, the files and
 * the time taken. Transfers run as background jobs, and their outcome reaches the callbacks only
 * when posted work is run, so a test starts a download, calls deliverReports and then reads what
 * the fixture's callbacks recorded. A failed download must also leave no file behind, neither the
 * target nor the .tmp file that holds the body while it arrives.
 */
#include "engine/net/Downloader.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

#include "engine/app/WorkQueue.h"
#include "engine/net/Curl.h"
#include "engine/storage/Files.h"
#include "tests/support/FullDisk.h"
#include "tests/support/HttpServer.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using enum test::HttpServer::Delivery;
using enum DownloadError::Code;
using Clock = std::chrono::steady_clock;
using testing::ElementsAre;

// Waits for the job first, because its report is posted by the time it ends; run the other way
// round, the report could be missed. One call brings one task to its end: with two tasks queued,
// the second needs another call.
void deliverReports() {
    BackgroundJob::waitForAll();
    runPostedWork();
}

class DownloaderTest : public testing::Test {
protected:
    DownloaderTest() { replaceDownloader(1); }

    void replaceDownloader(int timeoutSeconds,
                           Downloader::Pace leastPace = Downloader::Options().leastPace) {
        // The new downloader is complete before the assignment destroys the old one. The recorded
        // results are left as they were, so they can span several downloaders.
        downloader = std::make_unique<Downloader>(
            Downloader::Options{.timeoutSeconds = timeoutSeconds, .leastPace = leastPace});
        downloader->onProgress = [this](auto&, auto received, auto expected) {
            progress = {received, expected};
        };
        downloader->onSuccess = [this](const DownloadTask& task) {
            done.push_back(task.identifier);
        };
        downloader->onError = [this](auto&, int code, int internalCode, const std::string& text) {
            EXPECT_NE(text, "");
            errors.push_back(code);
            lastInternalCode = internalCode;
            lastText = text;
        };
    }

    // Can be called repeatedly in one test, since the errors are emptied as they are compared. It
    // needs an empty folder and no earlier success, as it checks both at the end. Even an address
    // that is refused outright must not be reported from within download. A maxBytes of 0 sets no
    // cap.
    void expectFailure(const std::string& url, DownloadError::Code code,
                       std::int64_t maxBytes = 0) {
        SCOPED_TRACE(url);
        downloader->download({url, target, "", maxBytes});
        EXPECT_THAT(errors, ElementsAre()) << "reports come later";
        deliverReports();
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(code));
        EXPECT_THAT(done, ElementsAre());
        EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    }

    // The 60 seconds keep the timeout from ending the stalled transfer during a test. Posted work
    // is run until some bytes are reported, so on return the download is certainly under way.
    void startStallingDownload() {
        replaceDownloader(60);
        downloader->download({server.serve("/stall", {body, Stall}), target, "stall"});
        while (progress.first == 0) runPostedWork();
    }

    const std::string body = std::string(300000, '\0') + "end";
    test::TemporaryFolder folder;
    std::string target = folder.path("file.zip");
    test::HttpServer server;
    // Needs body and server, which are therefore declared above it.
    std::string goodUrl = server.serve("/good", {body});
    std::unique_ptr<Downloader> downloader;

    std::pair<std::int64_t, std::int64_t> progress;
    std::vector<std::string> done;
    std::vector<int> errors;
    int lastInternalCode = 0;
    std::string lastText;
};

TEST_F(DownloaderTest, FollowsARedirectAndStoresTheBodyInANewFolder) {
    // Nothing is expected to answer on port 1, so the download succeeds only if this proxy setting
    // is ignored.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    // The second hop is relative: "../good" seen from /moved/again leads to /good. The cap given
    // below equals the body's size, which is still allowed.
    server.serve("/moved/again", {"Moved", Whole, 301, "../good"});
    const std::string moved = server.serve("/moved", {"Moved", Whole, 302, "/moved/again"});
    downloader->download({moved, folder.path("new/file.zip"), "id", std::ssize(body)});
    deliverReports();

    EXPECT_THAT(done, ElementsAre("id"));
    EXPECT_THAT(progress, testing::Pair(body.size(), body.size()));
    EXPECT_TRUE(files::read(folder.path("new/file.zip")) == body);
    EXPECT_FALSE(files::exists(folder.path("new/file.zip.tmp")));
}

TEST_F(DownloaderTest, TasksTakeTurnsAndAFailureSparesTheFileThatWasThere) {
    downloader->download({goodUrl, target, "first"});
    // Both tasks write to the same target. The second breaks off partway, and the file stored by
    // the first has to stay whole.
    downloader->download({server.serve("/cut", {"other", CutOff}), target, "second"});
    deliverReports();
    EXPECT_THAT(done, ElementsAre("first"));
    EXPECT_THAT(errors, ElementsAre());
    deliverReports();
    EXPECT_THAT(errors, ElementsAre(kNetwork));
    EXPECT_TRUE(files::read(target) == body);
}

TEST_F(DownloaderTest, ABadAddressFailsWithoutARequest) {
    const std::string bare = goodUrl.substr(std::string("http://").size());
    for (const std::string& url :
         std::vector<std::string>{"", "/good", "http://", bare, "http:///" + bare, "http:/" + bare,
                                  "ftp://" + bare, "file:///etc/passwd"}) {
        expectFailure(url, kBadUrl);
    }
    EXPECT_THAT(server.requests(), ElementsAre());
}

TEST_F(DownloaderTest, ABadAnswerIsAnErrorAndLeavesNoFile) {
    expectFailure(server.url("/absent"), kHttpStatus);
    EXPECT_EQ(lastInternalCode, 404);
    // A redirect that names no destination counts as a plain bad status, while the endless circle
    // further down ends as a network error.
    expectFailure(server.serve("/nowhere", {"Moved", Whole, 302}), kHttpStatus);
    expectFailure(server.serve("/cut", {body, CutOff}), kNetwork);
    expectFailure(server.serve("/local", {"", Whole, 302, "file:///etc/passwd"}), kForeignRedirect);
    expectFailure(server.serve("/circle", {"", Whole, 302, "/circle"}), kNetwork);
    expectFailure("http://127.0.0.1:1/refused", kNetwork);
}

TEST_F(DownloaderTest, ARedirectThatLeavesTheSchemeHostOrPortIsRefused) {
    const test::HttpServer other;
    // std::stoi stops at the slash, so an address ending in ":8080/good" gives 8080.
    const std::string port = std::to_string(std::stoi(goodUrl.substr(goodUrl.rfind(':') + 1)));
    for (const std::string& location :
         {"http://localhost:" + port + "/good", other.url("/good"),
          "https://127.0.0.1:" + port + "/good", std::string("//localhost:") + port + "/good"}) {
        expectFailure(server.serve("/away", {"Moved", Whole, 302, location}), kForeignRedirect);
        EXPECT_EQ(lastInternalCode, 302);
    }
    EXPECT_THAT(server.requests(), testing::Each("/away"));
    EXPECT_THAT(other.requests(), ElementsAre());
}

TEST_F(DownloaderTest, ABodyBeyondTheCapStopsThereAndLeavesNoFile) {
    // One byte less than the body, so /good fails at its very last byte.
    const auto cap = std::ssize(body) - 1;
    expectFailure(goodUrl, kTooLarge, cap);
    expectFailure(server.serve("/endless", {body, Endless}), kTooLarge, cap);
    EXPECT_THAT(server.requests(), ElementsAre("/good", "/endless"));
}

TEST_F(DownloaderTest, SilenceEndsAtTheTimeout) {
    for (const auto delivery : {Silence, Stall}) {
        const auto start = Clock::now();
        expectFailure(server.serve("/slow", {body, delivery}), kNetwork);
        EXPECT_GE(Clock::now() - start, 1s);
        EXPECT_LT(Clock::now() - start, 4s);
    }
}

TEST_F(DownloaderTest, ATrickleEndsWithItsSpanWhileASlowSteadyBodyArrives) {
    replaceDownloader(1, {.bytes = 1000, .seconds = 1});
    // A byte every tenth of a second is never silent for the second that times out, and would
    // arrive whole after 4 s.
    const auto start = Clock::now();
    expectFailure(server.serve("/trickle", {body.substr(0, 40), Trickle, 200, "", 1, 100ms}),
                  kNetwork);
    EXPECT_LT(Clock::now() - start, 3s);

    // Four times the least pace, for three spans.
    const std::string slow = body.substr(body.size() - 12000);
    // Thirty pieces of 400 bytes take about three seconds, well over the timeout of one. The
    // timeout therefore limits silence, not the whole transfer.
    downloader->download(
        {server.serve("/slow", {slow, Trickle, 200, "", 400, 100ms}), target, "slow"});
    deliverReports();
    EXPECT_THAT(done, ElementsAre("slow"));
    EXPECT_TRUE(files::read(target) == slow);
}

TEST_F(DownloaderTest, AFailedWriteIsAnErrorAndLeavesNoFile) {
    // The disk fills early in the first round and one byte before the end in the second, when
    // nearly the whole body has been written.
    for (const size_t room : {size_t{1000}, body.size() - 1}) {
        const test::FullDisk full(room);
        expectFailure(goodUrl, kWrite);
    }
    // /dev/null is not a folder, so no file can be created below it.
    target = "/dev/null/file.zip";
    expectFailure(goodUrl, kWrite);
}

TEST_F(DownloaderTest, WithoutLibcurlEveryDownloadFailsAsWithoutANetwork) {
    Curl::setLibrary("libcurl-missing.so.4");
    // The repeated address checks that a second attempt fails with the same message. The ftp
    // address gives kNetwork and not kBadUrl, so the missing library takes precedence over the
    // address.
    for (const std::string& url : {goodUrl, goodUrl, std::string("ftp://nowhere")}) {
        expectFailure(url, kNetwork);
        EXPECT_THAT(lastText, testing::StartsWith("Could not load libcurl-missing.so.4: "));
    }
    EXPECT_THAT(server.requests(), ElementsAre());
}

TEST_F(DownloaderTest, AReplacedDownloaderStopsAtOnceAndReportsNothing) {
    startStallingDownload();
    EXPECT_TRUE(files::exists(target + ".tmp"));
    const auto start = Clock::now();
    replaceDownloader(1);
    EXPECT_LT(Clock::now() - start, 2s);

    // The transfer is over here, but its report has not been run. Replacing the downloader now
    // must discard both the report and the file, so that later only "last" is recorded.
    downloader->download({goodUrl, target, "finished but not yet reported"});
    BackgroundJob::waitForAll();
    replaceDownloader(1);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    downloader->download({goodUrl, target, "last"});
    deliverReports();
    EXPECT_THAT(done, ElementsAre("last"));
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(DownloaderTest, ACallbackMayDestroyTheDownloader) {
    // Resetting the downloader destroys the std::function that holds this closure while it is
    // still running, so the downloader has to keep the callback alive until it returns. The
    // hundred characters are too long to be stored inside the string object itself, which makes a
    // use after release easier to notice. The trailing auto... lets one closure serve all three
    // callbacks.
    const auto destroy = [this, note = std::string(100, 'n')](const DownloadTask& task, auto...) {
        downloader.reset();
        done.push_back(task.identifier + note.back());
    };
    const auto run = [this](const std::string& url) {
        downloader->download({url, target, "first-"});
        downloader->download({goodUrl, target, "second-"});
        deliverReports();
        deliverReports();
        EXPECT_THAT(std::exchange(done, {}), ElementsAre("first-n"));
        replaceDownloader(1);
    };
    downloader->onProgress = destroy;
    run(goodUrl);
    downloader->onSuccess = destroy;
    run(goodUrl);
    downloader->onError = destroy;
    run("");
}

TEST_F(DownloaderTest, TheProcessMayEndDuringADownload) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto downloadAndExit = [this] {
        startStallingDownload();
        // std::exit does not destroy the fixture, so the folder has to be removed by hand.
        std::filesystem::remove_all(folder.path());
        std::exit(0);
    };
    EXPECT_EXIT(downloadAndExit(), testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace engine
