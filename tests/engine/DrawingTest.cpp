/*
 * Renders small scenes, reads pixels back from a screenshot and compares their colours, then
 * checks fonts, letter-boxing and line breaking without a stage. The Drawing fixture writes its
 * resources in its constructor, so they exist before the stage is set up, and keeps them in a
 * temporary folder that is also the resource root. Tests add nodes to the screen, let frames pass
 * where something moves, and sample points whose colour tells right from wrong.
 */
#include <SDL_image.h>

#include "engine/Stage.h"
#include "engine/render/Device.h"
#include "engine/render/Display.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/system/Digest.h"
#include "engine/system/Files.h"
#include "engine/system/Resources.h"
#include "engine/system/Utf8.h"
#include "support/TempFolder.h"

namespace engine::test {
namespace {

using testing::ElementsAre;

constexpr Color kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

/// Resources of one sheet, whose frame "flag.png" is 20 x 10 points, red on the left and blue on the right.
class Drawing : public Stage {
protected:
    Drawing() {
        // The root comes first because the sheet is loaded below by its bare name. The scale of 2
        // makes the image of 40 x 20 pixels 20 x 10 points.
        resources::setRoot(folder.path());
        pictures::setContentScale(2);
        const Surface image(SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888));
        const SDL_Rect right{20, 0, 20, 20};
        SDL_FillRect(image.get(), nullptr, 0xFFFF0000);
        SDL_FillRect(image.get(), &right, 0xFF0000FF);
        IMG_SavePNG(image.get(), folder.file("sheet.png").c_str());
        writeList(
            "sheet.plist",
            "<key>texture</key><string>sheet.png</string><key>frames</key><dict><key>flag.png</key><dict>"
            "<key>x</key><integer>0</integer><key>y</key><integer>0</integer><key>width</key>"
            "<integer>40</integer><key>height</key><integer>20</integer></dict></dict>");
        pictures::loadSheet("sheet.plist");
    }

    void writeList(const std::string& name, const std::string& members) {
        files::write(folder.file(name), "<plist><dict>" + members + "</dict></plist>");
    }

    /// The colours of a screenshot at some points of the window.
    std::vector<Color> colorsAt(const std::vector<Point>& points) {
        EXPECT_TRUE(director().saveScreenshot(folder.file("shot.png")));
        const Surface shot(IMG_Load(folder.file("shot.png").c_str()));
        std::vector<Color> colors;
        for (const Point at : points) {
            // Points count upwards from the bottom and rows downwards from the top, with two
            // pixels to a point, so y 47 is row h - 1 - 94. Taking the first three bytes as red,
            // green and blue relies on the byte order in which the saved image is loaded.
            const auto* pixel = static_cast<const Uint8*>(shot->pixels) +
                                (shot->h - 1 - static_cast<int>(at.y * 2)) * shot->pitch +
                                static_cast<int>(at.x * 2) * shot->format->BytesPerPixel;
            colors.push_back({pixel[0], pixel[1], pixel[2]});
        }
        return colors;
    }

    vexhold::test::TempFolder folder;
};

// The first flag covers x 40 to 60, so the strip of 30 points behind it shows only from 60 to 70.
// A rotation of 90 turns clockwise and brings the red left end to the top, at y 57.
TEST_F(Drawing, PlacesFlipsTurnsAndClipsPictures) {
    screen->add(Sprite::create("flag.png"), {.at = {50, 50}})
        .add(ColorLayer::create(kGreen, 255, {30, 4}), {.z = -1});
    screen->add(Sprite::create("flag.png"), {.at = {100, 50}}).setFlipX(true);
    screen->add(Sprite::create("flag.png"), {.at = {150, 50}}).setRotation(90);
    // The layer's lower left corner sits at the given point despite the anchor, so the window
    // shows x 200 to 210. That is the red half of the flag, and the blue at 215 is cut off. With
    // opacity 0 the window itself paints nothing.
    auto& window =
        screen->add(ColorLayer::create(kGreen, 0, {10, 10}), {.at = {200, 50}, .anchor = anchor::centre});
    window.setClipsChildren(true);
    window.add(Sprite::create("flag.png"), {.anchor = anchor::bottomLeft});

    EXPECT_THAT(
        colorsAt({{45, 47}, {55, 47}, {65, 47}, {95, 50}, {150, 57}, {150, 43}, {205, 55}, {215, 55}}),
        ElementsAre(kRed, kBlue, kGreen, kBlue, kRed, kBlue, kRed, kBlack));
}

TEST_F(Drawing, ASpriteKeepsItsPictureThroughUnloadingAndALostContext) {
    screen->add(Sprite::create("flag.png"), {.at = {50, 50}});
    EXPECT_THAT(colorsAt({{45, 50}}), ElementsAre(kRed));
    // Unloading takes away the name, while the sprite keeps its own hold on the picture and must
    // still draw it after the textures are reloaded.
    pictures::unloadSheet("sheet.plist");
    director().display().reloadTextures();
    EXPECT_FALSE(pictures::exists("flag.png"));
    EXPECT_THAT(colorsAt({{45, 50}}), ElementsAre(kRed));
    EXPECT_TRUE(pictures::loadSheet(folder.file("sheet.plist")) && pictures::exists("flag.png"));
}

TEST_F(Drawing, AStoredAnimationDoesNotKeepAnUnloadedSheetInMemory) {
    pictures::storeAnimation("wave", Animation::of({"flag.png"}, 1));
    // The reference is weak so that the test does not keep the texture alive itself. No sprite
    // uses it either, so after unloading a surviving texture would point to the stored animation.
    const Weak<Texture> image = pictures::get("flag.png")->texture;
    pictures::unloadSheet("sheet.plist");
    EXPECT_TRUE(image.expired());
}

TEST_F(Drawing, MissingAndDamagedResourcesAreReportedOnceAndDrawNothing) {
    // The PNG signature and header chunk take 33 bytes, so the cut file still begins like a
    // picture and fails only when its pixels are decoded. That is why it is expected last in the
    // list, after files that failed earlier.
    files::write(folder.file("cut.png"), files::read(folder.file("sheet.png"))->substr(0, 45));
    files::write(folder.file("junk.png"), "junk");
    files::write(folder.file("junk.plist"), "<plist><dict>");
    writeList("bare.plist", "");
    for (const char* name : {"absent.png", "absent.png", "junk.png", "cut.png"})
        screen->add(Sprite::create(name));
    EXPECT_FALSE(pictures::loadSheet("junk.plist"));
    screen->add(ParticleSystem::create("bare.plist"));
    frame();
    EXPECT_THAT(colorsAt({{1, 1}}), ElementsAre(kBlack));
    EXPECT_THAT(resources::missing(),
                ElementsAre("absent.png", "junk.png", "junk.plist", "bare.plist", "cut.png"));
}

TEST_F(Drawing, FreeParticlesStayBehindAndTheEmitterRemovesItself) {
    writeList("puff.plist",
              "<key>burst</key><real>1</real><key>life</key><real>1</real><key>startSize</key><real>20</real>"
              "<key>texture</key><data>\n" +
                  digest::toBase64(*files::read(folder.file("sheet.png"))) + "\n</data>");
    auto& free = screen->add(ParticleSystem::create("puff.plist"), {.at = {50, 50}});
    auto& grouped = screen->add(ParticleSystem::create("puff.plist"), {.at = {50, 100}});
    grouped.setGrouped(true);
    grouped.setRemovesItself(true);
    frame();
    // Each emitter has one particle, red on its left half. After the move the free one still lies
    // around x 50, while the grouped one has gone along to 150.
    for (Node* emitter : {&free, &grouped}) emitter->setPosition(emitter->position() + Point{100, 0});
    EXPECT_THAT(colorsAt({{45, 50}, {145, 50}, {45, 100}, {145, 100}}),
                ElementsAre(kRed, kBlack, kBlack, kRed));
    // This outlasts the particle's life of 1 second. The free emitter was not told to remove
    // itself, so it is the one child left.
    play(1.1);
    EXPECT_EQ(screen->children().size(), 1);
}

TEST_F(Drawing, TilesOfTheOldSceneGoOutOverTheNewOne) {
    screen->add(ColorLayer::create(kRed));
    director().replaceScene(make<Scene>(ColorLayer::create(kBlue)), Transition::turnOffTiles(1));
    play(0.5);
    std::vector<Point> column;
    // The 29 points from y 5 to 565 cross tiles that are gone and tiles that remain. Black among
    // them would mean that the new scene is not drawn beneath the old one.
    for (int y = 5; y < 568; y += 20) column.emplace_back(100, y);
    EXPECT_THAT(colorsAt(column), testing::AllOf(testing::Contains(kRed), testing::Contains(kBlue),
                                                 testing::Not(testing::Contains(kBlack))));
}

TEST_F(Drawing, AVeryLongTextIsStillDrawnAndAChangedOneAfresh) {
    std::string blocks;
    // At size 40 the 120 lines come to roughly 4800 points, far taller than the window.
    for (int line = 0; line < 120; ++line) blocks += "█\n";
    auto& label = screen->add(Label::create(blocks, {40}), {.at = {100, 500}, .anchor = anchor::top});
    label.setColor(kRed);
    EXPECT_THAT(colorsAt({{100, 476}, {140, 476}}), ElementsAre(kRed, kBlack));
    // Three full-width characters of 40 points span x 40 to 160. The wide space now covers 100 and
    // the second block 140, the reverse of the single column before.
    label.setText("█　█");
    EXPECT_THAT(colorsAt({{100, 476}, {140, 476}}), ElementsAre(kBlack, kRed));
}

TEST(Text, OnlyTheBoldFontsNameInAnyCaseIsBold) {
    EXPECT_TRUE(Font::named("HELVETICA-bold", 12).bold);
    EXPECT_FALSE(Font::named("Helvetica", 12).bold);
}

// The smaller ratio sets the scale: 1000 / 320 is 3.125 and 1136 / 568 is 2. At 2 the area is 640
// pixels wide, which leaves (1000 - 640) / 2 = 180 on either side. Pixel y counts downwards, so
// the design's bottom edge is at 1136.
TEST(Display, LetterBoxesTheDesignArea) {
    Display display;
    display.setFrameSize({1000, 1136});
    EXPECT_EQ(display.toDesign({180, 1136}), Point(0, 0));
    EXPECT_EQ(display.toPixels({320, 568}), Point(820, 0));
}

TEST(Text, BreaksIntoLinesThatFitTheBox) {
    struct Case {
        std::string text;
        Size box;
        std::vector<std::string> lines;
    };
    // At size 10 a full-width character takes 10 points, so a width of 30 holds three, and a
    // dimension of 0 sets no limit. The full stop may not begin a line and pulls the character
    // before it down. A break leaves the space on the upper line, and a final newline adds no
    // line. A box that is too small still gets one line, and one character to a line. Control
    // characters and malformed UTF-8 are dropped.
    for (const Case& each : std::vector<Case>{
             {"一二三四五", {30, 0}, {"一二三", "四五"}},
             {"一二三。四", {30, 0}, {"一二", "三。四"}},
             {"ab cdefg", {35, 0}, {"ab ", "cdefg"}},
             {"一\n\n二\n", {}, {"一", "", "二"}},
             {"一二三四五", {30, 4}, {"一二三"}},
             {"一\n二\n三", {30, 22}, {"一", "二"}},
             {"a\r\x01\xE4\xB8"
              "b\xC0\x80\xED\xA0\x80\xFF",
              {},
              {"ab"}},
             {"一二", {1, 0}, {"一", "二"}},
         }) {
        std::vector<std::string> lines;
        for (const auto& line : TextLayout::of(each.text, {10}, {each.box}).lines) {
            lines.push_back(utf8::encode(line.characters));
        }
        EXPECT_EQ(lines, each.lines) << each.text;
    }
}

}  // namespace
}  // namespace engine::test
