/*
 * Loads images, textures and sprite sheets from a temporary assets folder and checks what the
 * shared texture and frame caches hold afterwards. The caches outlive each test, so the fixture
 * removes its picture at the end; several tests rely on starting with no textures. Bad input has
 * to give one warning and leave the caches as they were.
 */
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "tests/engine/render/SmallView.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Warnings.h"

using namespace engine;
using namespace test;

namespace {

// Takes text instead of numbers, so that values such as "nan" and "1e300" reach the reader exactly
// as written.
std::string place(const char* x, const char* y, const char* width, const char* height) {
    return format(
        "<key>x</key><real>%s</real><key>y</key><real>%s</real>"
        "<key>width</key><real>%s</real><key>height</key><real>%s</real>",
        x, y, width, height);
}

std::string density(const std::string& value) {
    return "<key>density</key>" + value;
}

class Loading : public SmallView {
protected:
    Loading() {
        files::setAssetsFolder(m_folder.path());
        // Lets a bare name such as "picture.png" be found inside the sheets folder, while longer
        // paths to the same file work too.
        files::addSearchPath("sheets");
        files::createFolder(m_folder.path("sheets"));
        quadrants(20).save(m_folder.path("sheets/picture.png"));
    }

    // Without this the texture would stay in the shared cache, and a later test that expects a
    // count of 0 would fail.
    ~Loading() override { textures().remove("picture.png"); }

    /// A sheet with the frame "part.png".
    void writeSheet(const std::string& name, const std::string& frame,
                    const std::string& image = "picture.png") const {
        // The frame has the same name in each sheet, so sheets loaded together compete for it.
        m_folder.write("sheets/" + name, "<plist><dict><key>image</key><string>" + image +
                                             "</string><key>frames</key><dict><key>part.png</key>"
                                             "<dict>" +
                                             frame + "</dict></dict></dict></plist>");
    }

    TemporaryFolder m_folder;
};

TEST_F(Loading, AnImageComesBackAsItWasSaved) {
    // The second pixel shows whether colours are stored as they are. Multiplied by its alpha of
    // 40, the 10 would shrink to 2 and come back as 13.
    const Image image{3, 1, {kRed, {10, 20, 30, 40}, kClear}};
    ASSERT_TRUE(image.save(m_folder.path("saved.png")));
    EXPECT_EQ(Image::load("saved.png").value().pixels, image.pixels);
    EXPECT_FALSE(image.save(m_folder.path("nowhere/saved.png")));
}

TEST_F(Loading, ABadImageGivesOneWarningAndNoTexture) {
    const std::string bytes = files::read("picture.png").value();
    m_folder.write("empty.png", "");
    m_folder.write("text.png", "not a picture at all");
    // This removes the closing chunk of 12 bytes and 18 bytes before it, so the header is intact
    // but the data is not.
    m_folder.write("cut.png", bytes.substr(0, bytes.size() - 30));
    Image::filled(Image::kLargestSide + 1, 1).save(m_folder.path("huge.png"));
    for (const char* name : {"missing.png", "empty.png", "text.png", "cut.png", "huge.png"}) {
        EXPECT_FALSE(textures().load(name)) << name;
        EXPECT_EQ(takeWarnings(name), 1) << name;
    }
    EXPECT_EQ(textures().count(), 0u);
}

TEST_F(Loading, ATextureIsSharedUnderEveryNameAndCountsItsUsers) {
    Texture* texture = textures().load("picture.png");
    // The cache itself holds the one reference, and the sprite added below makes it two. Once the
    // cache lets go, the sprite alone keeps the texture drawable.
    EXPECT_EQ(texture->referenceCount(), 1);
    EXPECT_EQ(textures().load(m_folder.path("sheets/picture.png")), texture);
    scene()->add(Sprite::fromFile("sheets/picture.png"), {50, 50});
    EXPECT_THAT(textures().describe(), testing::EndsWith(".png: 20 x 20, reference count 2\n"));

    textures().remove("picture.png");
    tick();
    EXPECT_FALSE(textures().find("picture.png"));
    draw();
    EXPECT_EQ(countPixels(kRed), 100);
}

TEST_F(Loading, TheSheetLoadedLastHoldsAndSpritesKeepTheirFrames) {
    writeSheet("green.plist", place("10", "0", "10", "10"));
    // Eight by four pixels at density 2 make a sprite of 4 by 2 points, cut from the blue quarter
    // at the lower left.
    writeSheet("blue.plist", place("0", "12", "8", "4") + density("<integer>2</integer>"));
    spriteFrames().loadSheet("green.plist");
    spriteFrames().loadSheet("blue.plist");
    // The same sheet under another path. It is already loaded, so the name stays with the blue
    // sheet, and a single unload later removes the green one.
    spriteFrames().loadSheet("sheets/green.plist");
    scene()->add(Sprite::fromFrame("part.png"), {20, 20});
    spriteFrames().unloadSheet("blue.plist");
    // With the blue sheet gone, the name falls back to the green frame, while the first sprite
    // stays blue.
    scene()->add(Sprite::fromFrame("part.png"), {50, 50});
    spriteFrames().unloadSheet("green.plist");
    EXPECT_FALSE(spriteFrames().find("part.png"));
    draw();
    EXPECT_EQ(countPixels(kBlue), 4 * 2);
    EXPECT_EQ(countPixels(kGreen), 10 * 10);
    // Both frames lie in one texture, so their sprites share a draw call.
    EXPECT_EQ(drawCalls(), 1);

    scene()->removeAllChildren();
    tick();
    EXPECT_EQ(textures().find("picture.png")->referenceCount(), 1);
}

TEST_F(Loading, ABadSheetGivesOneWarningAndNoFrames) {
    // Covers the 20 by 20 picture exactly and is valid, so the sheets that use it fail for their
    // other part. In "outside", 15 + 10 = 25 passes the edge at 20.
    const std::string whole = place("0", "0", "20", "20");
    writeSheet("outside.plist", place("15", "0", "10", "10"));
    writeSheet("negative.plist", place("0", "-1", "10", "10"));
    writeSheet("flat.plist", place("0", "0", "10", "0"));
    writeSheet("nan.plist", place("0", "0", "nan", "10"));
    writeSheet("vast.plist", place("0", "0", "1e300", "10"));
    writeSheet("thin.plist", whole + density("<integer>0</integer>"));
    writeSheet("typed.plist", whole + density("<array/>"));
    writeSheet("placeless.plist", "");
    writeSheet("imageless.plist", whole, "");
    writeSheet("lost.plist", whole, "lost.png");
    m_folder.write("cut.plist", "<plist><dict><key>image");
    for (const std::string name : {"outside", "negative", "flat", "nan", "vast", "thin", "typed",
                                   "placeless", "imageless", "lost", "cut", "unknown"}) {
        SCOPED_TRACE(name);
        spriteFrames().loadSheet(name + ".plist");
        // The ending ".p" matches both "lost.plist" and "lost.png", whichever the warning names.
        EXPECT_EQ(takeWarnings(name + ".p"), 1);
        EXPECT_FALSE(spriteFrames().find("part.png"));
        // A picture that was loaded for a rejected sheet must not stay in the cache either.
        EXPECT_EQ(textures().count(), 0u);
    }
}

}  // namespace
