/*
 * Checks the image files against the catalogue, once for each resolution, and the download list
 * against both the catalogue and the set of downloaded sheets. A picture is found either as a
 * loose file or as a frame of a sheet, and both come back as a Cutout, so the size and content
 * checks are the same for the two. Sheets are decoded once and kept in the fixture, and the check
 * for repeated frames then runs over those kept sheets.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "content/Catalogue.h"
#include "engine/system/PropertyList.h"

namespace vexhold::test {
namespace {

using Surface = std::shared_ptr<SDL_Surface>;

// Decides where folderOf looks for a sheet and also which sheets the download list must announce,
// so a sheet added here needs its two lines in that list.
const std::set<std::string> kDownloadedSheets{"mons1",   "mons2", "mons3",  "mons4",  "mons5",  "mons6",
                                              "mons7",   "mons8", "smons1", "smons2", "smons3", "enemy2",
                                              "senemy2", "king2", "sking2", "mote1",  "smote1"};
// These must be fully clear: the test fails if one of them shows something, just as it fails if
// another picture shows nothing.
const std::set<std::string> kClearPictures{"type_badge0.png", "tab1_area.png", "tab4_area.png"};

Surface decode(const std::filesystem::path& file) {
    const Surface stored(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!stored) return nullptr;
    // RGBA32 means four bytes a pixel in the same byte order on any machine, which pixels() relies
    // on. A failed conversion gives a null Surface, like a failed load.
    return {SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

/// Part of a decoded image.
struct Cutout {
    Surface image;
    SDL_Rect area;

    bool fits() const {
        return area.x >= 0 && area.y >= 0 && area.x + area.w <= image->w && area.y + area.h <= image->h;
    }
    // Copies row by row, because the pitch may be larger than the width of a row in bytes. It does
    // no bounds check, so the image must exist and fits() must hold.
    std::string pixels() const {
        std::string bytes;
        for (int y = area.y; y < area.y + area.h; ++y) {
            bytes.append(static_cast<const char*>(image->pixels) + y * image->pitch + 4 * area.x, 4 * area.w);
        }
        return bytes;
    }
    // Compares colour bytes as well as alpha, so a transparent pixel that still has a colour does
    // not count as clear.
    bool isClear() const { return pixels().find_first_not_of('\0') == std::string::npos; }
};

/// The pictures of one resolution. The parameter is its pixels a point.
class Pictures : public testing::TestWithParam<int> {
protected:
    // At 2 pixels a point "mons1" is sought in download/hd and a sheet not listed as downloaded in
    // hd; "universal" has one folder for both resolutions.
    std::filesystem::path folderOf(const std::string& place) const {
        const auto downloads = catalogue::resourceFolder() / "download";
        if (place == "universal") return downloads;
        const bool downloaded = place == "download" || kDownloadedSheets.contains(place);
        return (downloaded ? downloads : catalogue::resourceFolder()) / (GetParam() == 2 ? "hd" : "sd");
    }

    /// Without an image when the picture is absent or its file does not decode.
    Cutout find(const catalogue::Picture& picture) {
        const auto folder = folderOf(picture.place);
        if (picture.isLoose()) {
            const Surface image = decode(folder / picture.name);
            return {image, image ? image->clip_rect : SDL_Rect{}};
        }
        // Only the first picture of a sheet reads its files. A failed read is kept as well, so a
        // damaged sheet is not tried again for each of its pictures.
        const auto [entry, added] = sheets.try_emplace(picture.place);
        auto& [list, image] = entry->second;
        if (added) {
            list = engine::PropertyList::read(folder / (picture.place + ".plist")).value_or(list);
            image = decode(folder / list["texture"].text());
        }
        const auto& frame = list["frames"][picture.name];
        const auto pixels = [&](const char* key) { return static_cast<int>(frame[key].number()); };
        // A frame without entries is reported as a missing image; otherwise its area would pass
        // for an empty one at the corner of the sheet.
        return {frame.items().empty() ? nullptr : image,
                {pixels("x"), pixels("y"), pixels("width"), pixels("height")}};
    }

    std::map<std::string, std::pair<engine::PropertyList, Surface>> sheets;
};

TEST_P(Pictures, AreAllInTheirPlaceAtTheirSizeAndShowSomething) {
    for (const auto& picture : catalogue::pictures()) {
        SCOPED_TRACE(picture.name + " in " + picture.place);
        const Cutout cutout = find(picture);
        // Goes on to the next picture so that one run reports them all; isClear() below must not
        // run on such a cutout.
        if (!cutout.image || !cutout.fits()) {
            ADD_FAILURE() << "absent or damaged";
            continue;
        }
        // Catalogue sizes are in points: a width of 100 means 200 pixels in hd, but 100 for a
        // universal picture in both runs.
        const int scale = picture.place == "universal" ? 1 : GetParam();
        EXPECT_EQ(cutout.area.w, picture.width * scale);
        EXPECT_EQ(cutout.area.h, picture.height * scale);
        EXPECT_EQ(cutout.isClear(), kClearPictures.contains(picture.name));
    }

    // A frame in two sheets would vanish with whichever is unloaded first.
    std::set<std::string> frames;
    // The sheets were filled by find() in the loop above, so this has to come after it.
    for (const auto& [name, sheet] : sheets) {
        const auto& [list, image] = sheet;
        EXPECT_TRUE(image && image->w <= 2048 && image->h <= 2048) << name;
        for (const auto& frame : list["frames"].items()) {
            EXPECT_TRUE(frames.insert(frame.key()).second) << frame.key() << " is in two sheets";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Content, Pictures, testing::Values(1, 2),
                         [](const auto& info) { return info.param == 2 ? "hd" : "sd"; });

TEST(Downloads, AnnounceEveryFileAndEachFrameListBeforeItsImage) {
    std::vector<std::string> lines;
    std::ifstream list(catalogue::resourceFolder() / "download/list.csv");
    // Reads by whitespace, so line endings and blank lines do not matter, but an entry cannot
    // contain a space.
    for (std::string line; list >> line;) lines.push_back(line);

    std::vector<std::string> expected;
    for (const auto& sheet : kDownloadedSheets) {
        const std::string frameList = sheet + ".plist,2", image = sheet + ".png,1";
        expected.insert(expected.end(), {frameList, image});
        // A missing frame list fails here, as its search yields the end. A missing image yields
        // the end too and passes here, but the comparison with the expected lines catches it.
        EXPECT_TRUE(std::ranges::find(lines, frameList) < std::ranges::find(lines, image)) << sheet;
    }
    for (const auto& picture : catalogue::pictures()) {
        if (picture.place == "download") expected.push_back(picture.name + ",1");
        if (picture.place == "universal") expected.push_back(picture.name + ",3");
    }
    EXPECT_THAT(lines, testing::UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace vexhold::test
