/*
 * Checks the configuration file, the extraction of archives and downloads against a temporary
 * folder and a local server. Archives are built in memory, some are damaged on purpose, and each
 * is written to the same path before it is extracted. The refusals are checked by the logged
 * message as well as by the result, since different causes all return false.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/AppSettings.h"
#include "core/FileManager.h"
#include "core/HttpManager.h"
#include "tests/support/DataFolderTest.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Ticks.h"
#include "tests/support/Warnings.h"
#include "tests/support/Zip.h"

using namespace engine;
using test::zipOf;

namespace {

class Files : public test::DataFolderTest {
protected:
    // The empty target makes extraction use the archive's own folder, so results appear under
    // "in".
    bool unzip(const std::string& bytes, const ZipLimits& limits = {}) {
        return FileManager::unZipFile(folder.write("in/a.zip", bytes), {}, limits);
    }
};

TEST_F(Files, TheConfigurationGivesSearchPathsAndAddresses) {
    AppSettings* addresses = AppSettings::getInstance();
    FileManager::addFileSearchPath(AppSettings::kFile, "Paths");
    // Asked before the file exists. The same question gets an answer at the end, so a failed first
    // reading must not be remembered.
    EXPECT_EQ(addresses->termsUrl(), "");

    folder.write(AppSettings::kFile, R"(<plist><dict>
        <key>Paths</key><array><string>first</string><string>second</string></array>
        <key>TermsUrl</key><string>second</string>
        <key>ContentHost</key><string>host</string></dict></plist>)");
    folder.write("first/x", "1");
    folder.write("second/x", "2");
    // TermsUrl holds a string, not an array, and that string names a real folder. If it were taken
    // as a search path, x would be found.
    FileManager::addFileSearchPath(AppSettings::kFile, "TermsUrl");
    EXPECT_FALSE(FileManager::checkFileExists("x"));
    FileManager::addFileSearchPath(AppSettings::kFile, "Paths");
    EXPECT_EQ(files::read("x"), "1");

    // An override wins over the value in the file, even when it is empty, and leaves the other
    // keys alone.
    addresses->setOverride(AppSettings::kContentHost, "");
    EXPECT_EQ(addresses->contentHost(), "");
    EXPECT_EQ(addresses->termsUrl(), "second");
}

// The folder has an entry of its own before the file in it, because a missing folder is not
// created for a file. Two dots inside a name are harmless; only a whole path component of two dots
// leads upwards.
TEST_F(Files, ExtractsBesideTheArchive) {
    const std::string big(100000, 'x');
    ASSERT_TRUE(unzip(zipOf({{"art/", ""}, {"art/big..bin", big}, {"empty", ""}})));
    EXPECT_EQ(files::read("in/art/big..bin"), big);
    EXPECT_EQ(files::read("in/empty"), "");
    EXPECT_TRUE(unzip(zipOf({})));
}

TEST_F(Files, RefusesEntriesThatLeaveTheFolderBeforeWritingAny) {
    for (const std::string& name : {std::string("../out"), std::string("a/../../out"),
                                    std::string("a\\..\\out"), folder.path("out")}) {
        // The harmless folder comes first in the archive. That it is not created shows that the
        // names are checked before anything is extracted.
        EXPECT_FALSE(unzip(zipOf({{"a/", ""}, {name, "x"}})));
        EXPECT_EQ(test::takeWarnings("outside the target folder"), 1) << name;
        EXPECT_FALSE(files::exists("out") || files::folderExists(folder.path("in/a")));
    }
}

// Both limits are inclusive: 500 + 500 bytes in three entries pass, while 1001 bytes or four
// entries do not. Folders count as entries.
TEST_F(Files, AnArchiveBeyondItsLimitsIsRefusedBeforeAnythingIsWritten) {
    const ZipLimits limits{.bytes = 1000, .entries = 3};
    const std::string half(500, 'x');
    ASSERT_TRUE(unzip(zipOf({{"a", half}, {"b/", ""}, {"b/c", half}}), limits));

    const std::string bomb = test::bombOf("bomb", 100);
    EXPECT_LT(bomb.size(), 200'000u);
    const std::pair<std::string, const char*> cases[] = {
        {zipOf({{"a", half}, {"b", half + "x"}}),
         "the archive unpacks to 1001 bytes, more than 1000"},
        {zipOf({{"a/", ""}, {"b/", ""}, {"c/", ""}, {"d/", ""}}),
         "the archive holds 4 entries, more than 3"},
        {bomb, "the archive unpacks to 104857600 bytes, more than 1000"},
    };
    for (const auto& [bytes, message] : cases) {
        // Clears what the accepted archive left behind, so that the count below finds just the
        // archive itself.
        std::filesystem::remove_all(folder.path("in"));
        EXPECT_FALSE(unzip(bytes, limits)) << message;
        EXPECT_EQ(test::takeWarnings(message), 1) << message;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path("in")), {}), 1);
    }
}

TEST_F(Files, AFailedExtractionIsNeverASuccess) {
    // Stored without compression, so the content can be found and altered in place. The changed
    // letter then no longer fits the checksum.
    const std::string whole = zipOf({{"file", "content"}}, 0);
    std::string flipped = whole;
    flipped[flipped.find("content")] = 'C';
    // Both headers promise one byte more than the entry holds.
    std::string shortened = zipOf({{"file", "content"}});
    // The uncompressed size is at offset 22 of the local header and at offset 24 of the central
    // directory record. Adding one to its low byte turns 7 into 8.
    ++shortened[22];
    ++shortened[shortened.find("PK\1\2") + 24];
    // A plain file where an entry wants a folder makes creating that folder fail.
    folder.write("in/taken", "");
    // On Linux this device can be opened but refuses writes as if the disk were full, which
    // separates a failed write from a failed opening.
    std::filesystem::create_symlink("/dev/full", folder.path("in/full"));

    const std::pair<std::string, const char*> cases[] = {
        {flipped, "can not read zip file file, error code is -105"},
        {shortened, "can not read zip file file, error code is -103"},
        {zipOf({{std::string(512, 'n'), ""}}), "can not read file info"},
        {zipOf({{"nowhere/file", ""}}), "can not open destination file"},
        {zipOf({{"taken/", ""}}), "can not create directory"},
        {zipOf({{"full", "x"}}), "can not write destination file"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_FALSE(unzip(bytes)) << message;
        EXPECT_EQ(test::takeWarnings(message), 1) << message;
    }
    EXPECT_FALSE(unzip(""));
    // The directory of a zip file stands at its end, so half a file has lost it.
    EXPECT_FALSE(unzip(whole.substr(0, whole.size() / 2)));
}

TEST_F(Files, OnlyTheLatestDownloadReports) {
    test::HttpServer server;
    HttpManager* http = HttpManager::getInstance();
    std::vector<std::string> reports;
    int percent = 0;
    http->setDownProgressCallback([&](int now) { percent = now; });
    http->setDownErrorCallback([&](int, const std::string&) { reports.emplace_back("error"); });
    http->setDownCompleteCallback([&](const std::string& path) {
        // The callback clears itself and then goes on using its captures, so the manager has to
        // keep the function alive while it runs.
        http->setDownCompleteCallback({});
        http->downloadFile({server.url("/missing"), folder.path("missing")});
        reports.push_back(path);
    });

    // Replaced by the second download before a tick has passed, so it must not report at all.
    http->downloadFile({server.serve("/first", {"1"}), folder.path("first")});
    http->downloadFile({server.serve("/second", {"2"}), folder.path("second")});
    test::tick(3);

    // The path is recorded after the nested download was started and still comes first: the
    // failure is reported later, not from within downloadFile.
    EXPECT_THAT(reports, testing::ElementsAre(folder.path("second"), "error"));
    EXPECT_EQ(files::read("second"), "2");
    EXPECT_EQ(percent, 100);
}

}  // namespace
