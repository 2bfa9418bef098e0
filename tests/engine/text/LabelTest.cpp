/*
 * Draws labels in a bitmap font of plain blocks and in installed Noto fonts, and checks their
 * size, wrapping, shaping, fallbacks, atlas use and warnings. The fixture first fills a temporary
 * assets folder; each test then makes labels, draws one alone and either measures its painted box
 * or compares its pixels with those of another label. Boxes of block text are worked out by hand,
 * while outline glyphs are held against each other or within a tolerance.
 */
#include "engine/text/Label.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "tests/engine/text/FontFixtures.h"
#include "tests/support/Allocations.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/Warnings.h"

using namespace engine;
using namespace test;

namespace {

// The fonts must be installed here. A symbolic link may point at nothing, so without them it is
// the tests that fail, not the constructor.
const std::string kNoto = "/usr/share/fonts/truetype/noto/";
const std::string kChinese = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// Compares the four edges, not width and height, so no edge may be off by more than the tolerance.
MATCHER_P2(IsNear, box, tolerance,
           format("is near %g %g %g %g", box.x, box.y, box.width, box.height)) {
    *result_listener << format("%g %g %g %g", arg.x, arg.y, arg.width, arg.height);
    return std::max({std::abs(arg.x - box.x), std::abs(arg.y - box.y),
                     std::abs(arg.right() - box.right()), std::abs(arg.top() - box.top())}) <=
           tolerance;
}

class LabelTest : public DrawingTest {
protected:
    LabelTest() : DrawingTest({320, 240}) {
        files::setAssetsFolder(folder.path());
        files::createFolder(folder.path("fonts"));
        std::filesystem::create_symlink(kNoto + "NotoSans-Bold.ttf", outlineFont);
        std::filesystem::create_symlink(kNoto + "NotoSansArabic-Bold.ttf", folder.path("ar.ttf"));
        // The list lies beside the font under the same name, one path a line; the first is
        // relative to the list's own folder.
        folder.write("fonts/AllType.fallbacks",
                     "../ar.ttf\n" + kNoto + "NotoSansDevanagari-Bold.ttf\n" + kChinese + "\n");
    }

    Label* blocks(const std::string& text) { return Label::withBitmapFont(text, blockFont, 0); }
    Label* outlines(const std::string& text, float size = 40) {
        return Label::withSystemFont(text, outlineFont, size);
    }

    /// Draws the label alone, with its bottom left at the origin, and gives the box of its ink.
    Rect inkOf(Label* label) {
        scene()->removeAllChildren();
        label->setAnchorPoint(anchor::bottomLeft);
        scene()->addChild(label);
        draw();
        return paintedBox();
    }

    std::vector<Pixel> pictureOf(Label* label) {
        inkOf(label);
        return draw().pixels;
    }

    // Must stay above the two paths below, whose initialisers use it.
    TemporaryFolder folder;
    std::string blockFont = writeBlockFont(folder, "blocks.fnt");
    std::string outlineFont = folder.path("fonts/AllType.ttf");
};

TEST_F(LabelTest, HasItsSizeAtOnceAfterEverySetter) {
    Label* label = blocks("AA");
    const auto sizeIs = [](float width, float height) {
        return IsNear(Rect{0, 0, width, height}, 0.01f);
    };
    EXPECT_THAT(Rect::of(label->size()), sizeIs(20, 24));
    label->setText("AVA\nA");
    EXPECT_THAT(Rect::of(label->size()), sizeIs(27, 48));
    label->setFontSize(40);
    EXPECT_THAT(Rect::of(label->size()), sizeIs(54, 96));
    label->setExtraKerning(5);
    // Extra kerning fills the two gaps of "AVA" and is not scaled with the font: 2 * (10 - 3 + 10
    // + 10) + 2 * 5 = 64.
    EXPECT_THAT(Rect::of(label->size()), sizeIs(64, 96));
    label->setBox({300, 200});
    EXPECT_THAT(Rect::of(label->size()), sizeIs(300, 200));
}

TEST_F(LabelTest, AlignsInItsBoxAndTakesTheNodesTint) {
    // The text is 20 by 24 and its ink starts 1 to the right and 4 up, so centred it lies at (200
    // - 20) / 2 + 1 = 91 and (100 - 24) / 2 + 4 = 42.
    const std::tuple<HAlign, VAlign, Vec2> cases[] = {
        {HAlign::Left, VAlign::Top, {1, 80}},
        {HAlign::Center, VAlign::Center, {91, 42}},
        {HAlign::Right, VAlign::Bottom, {181, 4}},
    };
    Label* label = blocks("AA");
    label->setBox({200, 100});
    label->setColor({255, 0, 0});
    label->setOpacity(128);
    for (const auto& [horizontal, vertical, corner] : cases) {
        label->setAlignment(horizontal, vertical);
        EXPECT_THAT(inkOf(label), IsNear(Rect{corner.x, corner.y, 18, 16}, 0));
        EXPECT_EQ(countPixels(looksLike({128, 0, 0})), 2 * 8 * 16);
    }
}

TEST_F(LabelTest, WrapsBetweenWordsAndSplitsOnlyWhatCannotFit) {
    // Five characters fill a line of 50. Spaces at a break or at the end take no room, a hyphen
    // stays on the line it ends, and eleven letters without a break split into 5, 5 and 1.
    const std::tuple<const char*, int, float> linesAndWidest[] = {
        {"AA AA", 1, 50},       {"AAA   AAA", 2, 30}, {"AA-AAAA", 2, 40},
        {"AAAAAAAAAAA", 3, 50}, {"A\n\nA", 3, 10},    {"AAAAA ", 1, 50},
    };
    for (const auto& [text, lines, widest] : linesAndWidest) {
        Label* label = blocks(text);
        label->setBox({50, 0});
        EXPECT_NEAR(label->height(), lines * 24, 0.01) << text;
        EXPECT_EQ(inkOf(label).right(), widest - 1) << text;
    }
}

TEST_F(LabelTest, WrapsChineseAnywhereButBeforePunctuation) {
    Label* label = outlines("一二三。四");
    // Three characters of 40 fit into 125, but the full stop may not begin a line, so the third
    // goes down with it.
    label->setBox({125, 0});
    EXPECT_TRUE(pictureOf(label) == pictureOf(outlines("一二\n三。四")));
}

TEST_F(LabelTest, ShrinksJustEnoughAndGrowsBack) {
    Label* label = blocks("AAAAAAAAAA");
    label->setBox({50, 100});
    label->setShrinksToFit(true);
    // Two lines of five would fit at full size, yet the word stays whole and is halved: 100
    // becomes 50, and the baseline lies 10 below the top, at 90.
    EXPECT_THAT(inkOf(label), IsNear(Rect{0, 90, 50, 8}, 1)) << "a word is not split";
    label->setBox({100, 12});
    EXPECT_THAT(inkOf(label), IsNear(Rect{0, 2, 50, 8}, 1));
    label->setBox({100, 24});
    EXPECT_THAT(inkOf(label), IsNear(Rect{1, 4, 98, 16}, 0));
}

TEST_F(LabelTest, ACharacterMapCutsItsStrip) {
    Image strip = Image::filled(12, 6, kRed);
    for (int i = 0; i < 24; ++i) strip.at(8 + i % 4, i / 4) = kGreen;
    strip.save(folder.path("strip.png"));
    // Cells count from '/', so '1' is the third, green one, while '2' would be a fourth, which the
    // strip lacks.
    EXPECT_THAT(inkOf(Label::withCharacterMap("1/2", folder.path("strip.png"), {4, 6}, '/')),
                IsNear(Rect{0, 0, 8, 6}, 0));
    EXPECT_THAT(pixelAt({1, 3}), looksLike(kGreen));
    EXPECT_THAT(pixelAt({6, 3}), looksLike(kRed));
    EXPECT_EQ(takeWarnings("U+0032"), 1);
}

TEST_F(LabelTest, AnOutlineGlyphStandsOnTheBaselineAtAnyScale) {
    // In Noto Sans the descender is 0.293 em deep and a capital 0.714 em high.
    for (const float scale : {1.0f, 0.5f, 3.0f}) {
        Label* label = outlines("H", 50);
        label->setScale(scale);
        const Rect ink = inkOf(label);
        EXPECT_NEAR(ink.y, 0.293f * 50 * scale, 2);
        EXPECT_NEAR(ink.top(), (0.293f + 0.714f) * 50 * scale, 2);
        EXPECT_NEAR(ink.center().x, label->width() * scale / 2, 1.5);
    }
}

TEST_F(LabelTest, ABitmapFontGivesWayOnlyWhileItLacksACharacter) {
    Label* label = blocks("Aé");
    // One missing character moves the whole text, "A" included, to the outline font at the bitmap
    // font's own size.
    EXPECT_TRUE(pictureOf(label) == pictureOf(outlines("Aé", 20)));
    label->setText("A");
    EXPECT_THAT(inkOf(label), IsNear(Rect{1, 4, 8, 16}, 0));
}

TEST_F(LabelTest, HindiFormsConjunctsAlsoAmongOtherScripts) {
    const float conjunct = outlines("क्ष")->width();
    EXPECT_LT(conjunct, 0.7f * outlines("कष")->width());
    // U+200C forbids the conjunct, so the two letters stay apart and take more room.
    EXPECT_GT(outlines("क्\u200Cष")->width(), 1.3f * conjunct);
    EXPECT_NEAR(outlines("Go क्ष 中")->width(),
                outlines("Go ")->width() + conjunct + outlines(" 中")->width(), 0.01);
}

TEST_F(LabelTest, ArabicIsNeitherTurnedNorJoinedAgain) {
    const Rect alef = inkOf(outlines("\uFE8D"));
    inkOf(outlines("\uFE8D\uFE8F"));
    // These are presentation forms, already shaped and in visual order: the alef must stay on the
    // left, where it was when drawn alone.
    EXPECT_THAT(pixelAt({alef.center().x, alef.top() - 4}), looksLike(kWhite, 40));
    EXPECT_NEAR(outlines("ببب")->width(), 3 * outlines("ب")->width(), 0.01);
}

TEST_F(LabelTest, LabelsOfOneFontAreOneDrawCall) {
    for (const char* text : {"Play", "中文", "हिंदी"}) {
        for (const float size : {20.0f, 60.0f}) scene()->add(outlines(text, size), {160, 120});
    }
    draw();
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(LabelTest, GlyphsStayRightWhenTheAtlasSpillsOntoAnotherPage) {
    const auto before = pictureOf(outlines("g", 150));
    inkOf(outlines("ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÈÉÊËÒÓÔÕÖÙÚÛÜЖШЩЮФДБГИЛПЦЧЪЫЭЯ", 190));
    EXPECT_TRUE(pictureOf(outlines("g", 150)) == before);
    // The "g" still comes from its old page and the "l" from a newer one, hence two draw calls for
    // two letters.
    EXPECT_NEAR(inkOf(outlines("gl", 150)).height, 150, 3);
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(LabelTest, ChangingTheTextReusesItsMemory) {
    // Both texts have the same length and the same letters, so neither the buffers nor the atlas
    // have a reason to grow.
    const std::string first = "AAAA VVVV AAAA VVVV", second = "VVVV AAAA VVVV AAAA";
    for (Label* label : {blocks(first), outlines(first)}) {
        EXPECT_EQ(countAllocations([&] { label->setText(second); }), 0);
    }
}

TEST_F(LabelTest, WhatNoFontHasIsLeftOutWithOneWarning) {
    EXPECT_EQ(outlines("A\U00013000\U00013000\u200F\r")->width(), outlines("A")->width());
    EXPECT_EQ(takeWarnings("U+13000"), 1);
    EXPECT_FALSE(inkOf(blocks("A\xFF\xE4\xB8")).size().isEmpty());
}

TEST_F(LabelTest, AMissingOrDamagedFontLeavesAnEmptyLabelAndOneWarning) {
    folder.write("junk", "info size=0\ncommon lineHeight=x\nchar id=65\npage file=\"");
    for (const auto make : {Label::withBitmapFont, Label::withSystemFont}) {
        for (const std::string name : {"absent", "junk"}) {
            // The "./" gives the two makers different spellings of one file. Two labels are made
            // from each, yet one warning is expected.
            const std::string file =
                folder.path(make == Label::withSystemFont ? "./" + name : name);
            EXPECT_EQ(make("A", file, 20)->size(), Size{});
            EXPECT_EQ(inkOf(make("A", file, 20)), Rect{});
            EXPECT_EQ(takeWarnings(file), 1);
        }
    }
}

}  // namespace
