/*
 * Finds pictures by name and keeps what has been loaded in one shared set of caches. A name is
 * looked up among the frames of loaded sheets first, then as a file of its own. Loading a sheet
 * caches its image and cuts a picture out of it for each valid frame; forgetting the image removes
 * everything cached that refers to it. Pictures and animations are reference counted, so holders
 * keep theirs after the caches let go.
 */
#include "engine/render/Pictures.h"

#include <malloc.h>

#include <algorithm>
#include <map>

#include "engine/render/Texture.h"
#include "engine/system/PropertyList.h"
#include "engine/system/Resources.h"

namespace engine {

Animation Animation::of(const std::vector<std::string>& names, float secondsPerFrame) {
    Animation animation{{}, secondsPerFrame};
    for (const std::string& name : names) {
        if (auto picture = pictures::get(name)) animation.frames.push_back(std::move(picture));
    }
    return animation;
}

namespace pictures {
namespace {

// `std::less<>` allows lookups by `string_view` without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// Sheets and textures go by their file name, so that a name and a full path mean the same one.
struct Caches {
    float contentScale = 1;
    ByName<Ref<Texture>> textures;
    ByName<Ref<const Picture>> frames;
    // From the file name of a frame list to a key of `textures`; several sheets may share one
    // image.
    ByName<std::string> imageOfSheet;
    ByName<Ref<const Animation>> animations;
};

Caches& caches() {
    static Caches instance;
    return instance;
}

std::string fileName(std::string_view name) {
    return std::filesystem::path(name).filename();
}

// Files of the same name in different folders share one entry, and the first one loaded wins. A
// failure is not remembered, so the next call searches again.
Ref<Texture> texture(std::string_view name) {
    const std::string key = fileName(name);
    if (const auto known = caches().textures.find(key); known != caches().textures.end())
        return known->second;
    const auto path = resources::find(name);
    const Ref<Texture> loaded = path ? Texture::ofPngFile(*path) : nullptr;
    if (loaded) caches().textures.emplace(key, loaded);
    return loaded;
}

Ref<const Picture> cut(std::string_view name, const Ref<Texture>& image, PixelRect area) {
    // 128 pixels at a content scale of 2 make 64 points. The size is fixed here, so a later
    // `setContentScale` does not alter pictures already cut.
    const Size size(area.width / contentScale(), area.height / contentScale());
    return make<const Picture>(Picture{std::string(name), image, area, size});
}

Ref<const Picture> find(std::string_view name) {
    if (const auto frame = caches().frames.find(name); frame != caches().frames.end()) return frame->second;
    const Ref<Texture> image = texture(name);
    // A whole file gets a new `Picture` on each call; only its texture is cached.
    return image ? cut(fileName(name), image, {0, 0, image->width(), image->height()}) : nullptr;
}

/// Frame lists are downloaded, so a frame that does not lie within its image is left out.
void addFrame(const PropertyList& frame, const Ref<Texture>& image) {
    const auto pixels = [&](const char* key) {
        // The fallback of -1 makes a missing value fail the checks below. The upper limit keeps
        // the cast in range and lets position and length be added without overflow.
        return static_cast<int>(std::clamp(frame[key].number(-1), -1.0, 1e6));
    };
    const PixelRect area{pixels("x"), pixels("y"), pixels("width"), pixels("height")};
    if (area.x < 0 || area.y < 0 || area.width < 1 || area.height < 1) return;
    if (area.x + area.width > image->width() || area.y + area.height > image->height()) return;
    // A frame of the same name from an earlier sheet is replaced.
    caches().frames[frame.key()] = cut(frame.key(), image, area);
}

}  // namespace

void setContentScale(float scale) {
    caches().contentScale = scale;
}

float contentScale() {
    return caches().contentScale;
}

Ref<const Picture> get(std::string_view name) {
    auto picture = find(name);
    if (!picture) resources::reportMissing(name);
    return picture;
}

bool exists(std::string_view name) {
    return find(name) != nullptr;
}

bool isSheetLoaded(std::string_view frameList) {
    return caches().imageOfSheet.contains(fileName(frameList));
}

std::vector<Ref<Texture>> texturesOfSheets() {
    std::vector<Ref<Texture>> found;
    for (const auto& [sheet, image] : caches().imageOfSheet) {
        // The texture can be gone while its sheet is still listed, if no frame held it when
        // `releaseUnusedTextures` ran.
        if (const auto known = caches().textures.find(image); known != caches().textures.end()) {
            found.push_back(known->second);
        }
    }
    return found;
}

bool loadSheet(std::string_view frameList) {
    if (isSheetLoaded(frameList)) return true;
    const auto path = resources::find(frameList);
    const auto list = path ? PropertyList::read(*path) : std::nullopt;
    if (!list || (*list)["texture"].text().empty()) {
        resources::reportMissing(frameList);
        return false;
    }
    const std::string imageName = fileName((*list)["texture"].text());
    // Folders named in the list are dropped: the image is asked for beside the list itself.
    const Ref<Texture> image = texture((path->parent_path() / imageName).string());
    if (!image) {
        resources::reportMissing(imageName);
        return false;
    }
    for (const PropertyList& frame : (*list)["frames"].items()) addFrame(frame, image);
    // Noted only once the image is there, so a sheet that failed can be tried again.
    caches().imageOfSheet[fileName(frameList)] = imageName;
    return true;
}

void unloadSheet(std::string_view frameList) {
    const auto sheet = caches().imageOfSheet.find(fileName(frameList));
    if (sheet == caches().imageOfSheet.end()) return;
    // This erases the entry `sheet` points to, so the iterator must not be used afterwards. Other
    // sheets on the same image are forgotten with it.
    forgetTexture(sheet->second);
    // A sheet leaves a hole of megabytes in the heap, which the process would otherwise keep.
    malloc_trim(0);
}

void forgetTexture(std::string_view image) {
    // Taking the node out of the map keeps its key and texture alive for the comparisons below.
    const auto known = caches().textures.extract(fileName(image));
    if (!known) return;
    std::erase_if(caches().frames,
                  [&](const auto& frame) { return frame.second->texture == known.mapped(); });
    // Left in store, each could keep a copy of its own of a sheet that is loaded again and again.
    std::erase_if(caches().animations, [&](const auto& animation) {
        // One frame on the image is enough to drop the whole animation.
        return std::ranges::count(animation.second->frames, known.mapped(), &Picture::texture) > 0;
    });
    std::erase_if(caches().imageOfSheet, [&](const auto& sheet) { return sheet.second == known.key(); });
}

void releaseUnusedTextures() {
    // A count of 1 means that only this cache holds the texture. Cached frames count as holders,
    // so a sheet normally stays until it is unloaded.
    std::erase_if(caches().textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void storeAnimation(std::string name, Animation animation) {
    // A new object is made each time, so whoever holds the earlier animation keeps it unchanged.
    caches().animations[std::move(name)] = make<const Animation>(std::move(animation));
}

Ref<const Animation> findAnimation(std::string_view name) {
    const auto found = caches().animations.find(name);
    return found == caches().animations.end() ? nullptr : found->second;
}

void clear() {
    // The content scale goes back to 1 too, so it has to be set again before pictures are cut.
    caches() = {};
}

}  // namespace pictures
}  // namespace engine
