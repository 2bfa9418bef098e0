/*
 * Checks how locale names are split into language and country, and which addresses reach the URL
 * opener, here replaced by a function that records them.
 */
#include "engine/app/Device.h"

#include <gmock/gmock.h>

#include "tests/support/Warnings.h"

using namespace engine;

TEST(Device, ReadsLocaleNames) {
    // The script Hant and whatever follows a dot or @ are dropped, a missing country is empty, and
    // id turns into its older code, in.
    const char* cases[][3] = {{"pt_BR.UTF-8", "pt", "br"},
                              {"zh-Hant-TW", "zh", "tw"},
                              {"de@euro", "de", ""},
                              {"id_ID", "in", "id"}};
    for (const auto& [name, language, country] : cases) {
        device::setLocale(name);
        EXPECT_EQ(device::locale().language, language);
        EXPECT_EQ(device::locale().country, country);
    }
}

TEST(Device, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    device::replaceUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url : {"file:///etc/passwd", "--help", "http://a b", "https://example.org/"}) {
        device::openUrl(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/"));
    // Each of the three refused strings brings one warning.
    EXPECT_EQ(test::takeWarnings("not a web address"), 3);
}
