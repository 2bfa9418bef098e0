#include "desktop/Options.h"

#include <gmock/gmock.h>

#include "tests/support/TemporaryFolder.h"

namespace {

class CommandLine : public testing::Test {
protected:
    std::optional<int> parse(std::vector<const char*> words) {
        const std::string data = folder.path();
        words.insert(words.begin(), {"velquorandis", "--data-dir", data.c_str()});
        return desktop::parseOptions(static_cast<int>(words.size()), words.data(), "", options);
    }

    test::TemporaryFolder folder;
    desktop::Options options;
};

TEST_F(CommandLine, OverridesThePropertiesFileWhichOverridesTheDefaults) {
    folder.write("desktop.properties", "# Mine\n\n notch = 40\r\nconsent=on\n");
    EXPECT_EQ(parse({"--set", "notch=60", "--set", "terms_url=https://a.example/?b=c", "--no-java",
                     "--size", "540x1200"}),
              std::nullopt);
    EXPECT_EQ(options.properties["notch"], "60");
    EXPECT_EQ(options.properties["terms_url"], "https://a.example/?b=c");
    EXPECT_TRUE(options.isOn("consent") && options.isOn("ads.rewarded"));
    EXPECT_FALSE(options.useJava || options.isOn("ads.banner"));
    EXPECT_EQ(options.size, (engine::Size{540, 1200}));
}

TEST_F(CommandLine, ABadOptionGetsOneLineAndStatusTwo) {
    const std::vector<const char*> cases[] = {
        {"--loud"},         {"stray"},         {"--size", "0x10"},     {"--size"},
        {"--set", "debug"}, {"--set", "a=on"}, {"--set", "debug=yes"}, {"--set", "notch=-1"}};
    for (const auto& words : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(parse(words), 2) << words.back();
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("velquorandis: [^\n]+\n"));
    }
}

}  // namespace
