#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Texture;

/// Pixels of a texture, counted from its top left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A frame of a sheet, or a whole loose file.
struct Picture {
    std::string name;
    Ref<Texture> texture;
    PixelRect area;
    Size size;  ///< In points.
};

/// Pictures shown one after another by `act::animate`.
struct Animation {
    std::vector<Ref<const Picture>> frames;
    float secondsPerFrame = 0;

    /// Missing pictures are reported and left out.
    static Animation of(const std::vector<std::string>& names, float secondsPerFrame);
};

/// The caches of frames, textures and animations. Names are looked up by `resources::find`.
namespace pictures {

/// Pixels a point in the picture files; 1 until it is set.
void setContentScale(float scale);
float contentScale();

/// A loaded frame, else a PNG file. Null, and reported as missing, when it is neither.
Ref<const Picture> get(std::string_view name);
/// The same question without a report.
bool exists(std::string_view name);

/// Makes the frames of a frame list ("parts1.plist") known. Loading it again costs nothing; a missing or
/// damaged list or image is reported and gives false.
///
/// The list is a property list whose `texture` names the image and whose `frames` maps each frame's name
/// to its `x`, `y`, `width` and `height` in pixels.
bool loadSheet(std::string_view frameList);
/// Forgets the sheet's frames and its texture. Sprites keep what they show.
void unloadSheet(std::string_view frameList);
bool isSheetLoaded(std::string_view frameList);

/// Forgets the cached copy of an image file, and the sheets on it, because the file has changed.
void forgetTexture(std::string_view image);
/// Frees the textures that no sprite, frame or animation holds.
void releaseUnusedTextures();

/// Stores an animation under a name, replacing an earlier one.
void storeAnimation(std::string name, Animation animation);
/// Null when nothing is stored under that name.
Ref<const Animation> findAnimation(std::string_view name);

/// Empties all three caches.
void clear();

}  // namespace pictures
}  // namespace engine
