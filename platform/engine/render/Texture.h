#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct Device;

/// An image for the renderer. Its pixels are only produced when a renderer first asks for them, so undrawn
/// play decodes nothing.
class Texture {
public:
    /// Gives a new surface, or null.
    using Source = std::function<SDL_Surface*()>;

    Texture(int width, int height, Source source);
    /// Takes over a texture that was drawn into. It does not outlast its device.
    Texture(int width, int height, SDL_Texture* drawn, const std::shared_ptr<Device>& device);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Null unless the data begins as a PNG file does. Damage further on is reported when it is drawn.
    static Ref<Texture> ofPngFile(const std::filesystem::path& file);
    static Ref<Texture> ofPngBytes(std::string bytes, std::string name);
    /// Decodes the file at once, to find out whether it is damaged.
    static bool isSoundPngFile(const std::filesystem::path& file);

    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }

    /// Null when the pixels cannot be had.
    SDL_Texture* on(const std::shared_ptr<Device>& device);
    /// Whether `on` has nothing left to do.
    bool isReadyOn(const Device& device) const;

private:
    void release();

    int pixelWidth;
    int pixelHeight;
    Source source;
    SDL_Texture* handle = nullptr;
    std::weak_ptr<Device> madeOn;
    int generation = 0;
};

namespace pictures {
/// The images of the sheets that are loaded.
std::vector<Ref<Texture>> texturesOfSheets();
}  // namespace pictures

}  // namespace engine
