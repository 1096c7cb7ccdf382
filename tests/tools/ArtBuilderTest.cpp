/*
 * Checks the art pipeline from its smallest part to its largest: filling placeholders and judging
 * conditions, packing frames into a sheet, then reading art XML and publishing it. The first three
 * tests run on plain values in memory. The rest share a fixture that writes a small `art.xml`,
 * builds a `Catalogue` from it and, for publishing, hands that to a `Publisher`. The publishing
 * test depends on its order of calls, because each publish is judged against the files and the
 * ledger that the one before it left behind.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "resources/Catalogue.h"
#include "resources/Publisher.h"
#include "resources/SheetLayout.h"
#include "support/TempFolder.h"

namespace vexhold::art {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The conditions test relies on `hat` being absent here as much as on the two values that are set.
Parameters sample() {
    Parameters parameters;
    parameters.set("n", "2");
    parameters.set("fill", "#fff");
    return parameters;
}

TEST(ArtParameters, FillPlaceholders) {
    // With n=2, `1+n*3 - -1` is 1+6+1 = 8, `floor((41-n)/20)+1` is floor(1.95)+1 = 2, padded to
    // `02`, and `max(n, 7)%4/8` is 3/8. Sines take degrees, and a negated zero must still print as
    // `0`. A list after the colon is picked from by number, counting from 1, so n=2 takes the
    // second entry, which may itself hold a placeholder.
    const std::pair<const char*, const char*> cases[] = {
        {"m{n:03}_{n}", "m002_2"},     {"{=1+n*3 - -1}", "8"},     {"{=floor((41-n)/20)+1:02}", "02"},
        {"{=max(n, 7)%4/8}", "0.375"}, {"{=-sin(180)}", "0"},      {"{n:0|1}", "1"},
        {"{n:a|{fill}}", "#fff"},      {"{fill:dark}", "#ccc3d3"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(sample().fill(text), expected) << text;
    // Besides broken syntax, these cover an unknown name, a division by zero, `dark` asked of a
    // value that is no colour, and a third choice from a list of two.
    for (const char* bad : {"{m}", "{n", "{}", "{=n+}", "{=n/0}", "{=(n}", "{n:dark}", "{=3:a|b}"}) {
        EXPECT_THROW(sample().fill(bad), std::runtime_error) << bad;
    }
}

TEST(ArtParameters, JudgeConditions) {
    // A comma separates alternatives, so n=2 passes `n=7,1..3` through the range, while a blank
    // joins conditions that must all hold. An unset name passes `hat!=cap` and `hat=`, but fails
    // when it stands alone.
    for (const char* holds : {"n=2", "n=7,1..3", "n!=1 n>=2", "n<n+1", "fill", "hat!=cap", "hat="}) {
        EXPECT_TRUE(sample().satisfy(holds)) << holds;
    }
    for (const char* fails : {"n=1", "n=2 n>2", "hat", "n!=1..2"})
        EXPECT_FALSE(sample().satisfy(fails)) << fails;
}

TEST(ArtSheetLayout, KeepsFramesApartAndRefusesAnOverfullSheet) {
    std::vector<Picture> pictures;
    // The remainders spread the sizes without any randomness: widths stay within 20 to 219 and
    // heights within 10 to 129, so each run packs the same mixture.
    for (int i = 0; i < 40; ++i)
        pictures.push_back({.width = 20 + i * 37 % 200, .height = 10 + i * 53 % 120});
    // These pointers lead into `pictures`, which must not grow or move from here on.
    std::vector<const Picture*> all;
    for (const Picture& picture : pictures) all.push_back(&picture);

    const auto layout = SheetLayout::pack(all, 2);
    ASSERT_EQ(layout.frames.size(), pictures.size());
    // True when `a` ends at least 2 units to the left of `b` or above it. It looks in one
    // direction only, so the loop below asks it both ways round. A frame 10 wide at x=0 allows a
    // neighbour beside it from x=12.
    const auto before = [](const auto& a, const auto& b) {
        return a.x + a.width + 2 <= b.x || a.y + a.height + 2 <= b.y;
    };
    for (const auto& a : layout.frames) {
        EXPECT_TRUE(a.x + a.width <= layout.width && a.y + a.height <= layout.height);
        // A frame can never lie apart from itself, hence the test of addresses first.
        for (const auto& b : layout.frames) EXPECT_TRUE(&a == &b || before(a, b) || before(b, a));
    }
    EXPECT_THROW(SheetLayout::pack(all, 6), std::runtime_error);
}

class ArtBuilder : public testing::Test {
protected:
    Catalogue read(const std::string& body) {
        std::ofstream(source.file("art.xml")) << "<art>" << body << "</art>";
        return Catalogue(source.path());
    }
    // Returns how many files were written. The ledger lies in the output folder, so repeated calls
    // within a test build on one another.
    size_t publish(const std::string& body) {
        return Publisher(read(body)).publish(output.path(), output.file("ledger"));
    }
    // A file that is missing gives an empty string rather than an error, so a check on it fails
    // with a readable difference.
    std::string contents(const char* file) {
        return (std::stringstream() << std::ifstream(output.file(file)).rdbuf()).str();
    }

    test::TempFolder source;
    test::TempFolder output;
};

TEST_F(ArtBuilder, ParametersComeFromThePutThenItsSurroundingsThenDefaultsThenThePalette) {
    // Each letter is defined in one place fewer than the letter before it, so `{a} {b} {c} {d}`
    // shows the whole order of precedence. The case sets n=1, which names the picture `x1` and
    // selects piece `p.1`. What stands inside the put is filled from the picture around it, so
    // `{a}{i}` gives `outer1` and not `put1`. Only the gradient that is referred to reaches the
    // SVG.
    const auto catalogue = read(R"xml(
        <palette a="palette" b="palette" c="palette" d="palette"/>
        <defs><linearGradient id="used"/><linearGradient id="spare"/></defs>
        <piece id="p.1" a="default" b="default" c="default"><text>{a} {b} {c} {d}</text><slot/></piece>
        <picture name="x{n}" size="4x4" sheet="file" a="outer" b="outer">
            <case n="1"/>
            <put piece="p.{n}" a="put"><g each="i=1..3" if="i!=2" id="{a}{i}" fill="url(#used)"/></put>
        </picture>)xml");
    const std::string& svg = catalogue.pictures().at("x1").svg;
    for (const char* part : {"put outer default palette", "outer1", "outer3", "id=\"used\""}) {
        EXPECT_THAT(svg, HasSubstr(part));
    }
    for (const char* part : {"outer2", "spare"}) EXPECT_THAT(svg, Not(HasSubstr(part)));
}

TEST_F(ArtBuilder, MistakesAreReportedWithTheirPlace) {
    // Each text is only a part of the message, so the wording around it may change. The picture
    // drawn twice has a range but no `{n}` in its name, so both rounds produce `x`.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<picture name="x" size="4x4" sheet="file"><put piece="p"/></picture>)",
         "art.xml:1: unknown piece 'p'"},
        {R"(<picture name="x" size="4x4" sheet="s"/>)", "unknown sheet 's'"},
        {R"(<picture name="x" size="4" sheet="file"/>)", "bad size"},
        {R"(<picture name="x" each="n=1..2" size="4x4" sheet="file"/>)", "drawn twice"},
        {R"(<piece id="p"/><piece id="p"/>)", "defined twice"},
        {R"(<piece id="p"><put piece="p"/></piece>
            <picture name="x" size="4x4" sheet="file"><put piece="p"/></picture>)",
         "nest without end"},
    };
    for (const auto& mistake : cases) {
        // Reading alone must throw, so a mistake comes to light before anything is published.
        EXPECT_THAT([&] { read(mistake.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
}

TEST_F(ArtBuilder, PublishesDownloadsAndRedrawsOnlyWhatChanged) {
    const std::string downloads = R"(
        <sheet name="s" downloaded="true"/>
        <picture name="frame" size="5x3" sheet="s"/>
        <picture name="poster" size="4x4" sheet="download"/>
        <picture name="share" size="4x4" sheet="universal"/>)";
    // The shared part stays the same through all the publishes below, so the later counts come
    // from the loose picture or from a deleted file alone.
    EXPECT_EQ(publish(downloads + R"(<picture name="loose" size="4x4" sheet="file"/>)"), 10u);
    EXPECT_EQ(contents("download/list.csv"), "poster.png,1\nshare.png,3\ns.plist,2\ns.png,1\n");
    // The frame is 5 wide in the source, so the `hd` sheet records 10 and the `sd` sheet 5.
    EXPECT_THAT(contents("download/hd/s.plist"), HasSubstr("<key>width</key><integer>10</integer>"));
    EXPECT_THAT(contents("download/sd/s.plist"), HasSubstr("<key>width</key><integer>5</integer>"));

    // An empty group draws nothing, yet the picture's source has changed, so its files are written
    // again.
    EXPECT_EQ(publish(downloads + R"(<picture name="loose" size="4x4" sheet="file"><g/></picture>)"), 2u);
    // Dropping a picture writes nothing, but its old file must go.
    EXPECT_EQ(publish(downloads), 0u);
    EXPECT_FALSE(std::filesystem::exists(output.file("hd/loose.png")));

    // The source is unchanged here; the absence of the file must be enough to have it drawn again.
    std::filesystem::remove(output.file("download/share.png"));
    EXPECT_EQ(publish(downloads), 1u);
    EXPECT_THAT(contents("download/share.png"), HasSubstr("PNG"));
}

}  // namespace
}  // namespace vexhold::art
