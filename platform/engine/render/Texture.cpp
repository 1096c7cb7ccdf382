/*
 * Keeps a picture's size and a way to produce its pixels, and uploads them only when a device
 * first draws it. For a PNG the size comes from the header, so creating a texture is cheap and
 * decoding waits. Each texture remembers its device weakly together with the generation, and makes
 * itself again when either no longer matches. One built from a finished SDL texture has no source
 * and cannot be renewed.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <fstream>

#include "engine/render/Device.h"
#include "engine/system/Resources.h"

namespace engine {
namespace {

// The length is spelled out because the literal contains zero bytes, where a plain conversion
// would stop.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
// Width and height follow, four bytes each.
constexpr std::size_t kPngHeaderSize = kPngStart.size() + 8;
constexpr std::uint32_t kLargestSide = 8192;

Ref<Texture> ofPng(std::string_view header, std::string name, std::function<SDL_RWops*()> open) {
    if (header.size() < kPngHeaderSize || !header.starts_with(kPngStart)) return nullptr;
    const auto bigEndian = [header](std::size_t at) {
        std::uint32_t number = 0;
        // The cast stops bytes above 127 from being sign-extended into the number. Bytes 0, 0, 1,
        // 64 give 320.
        for (const char byte : header.substr(at, 4)) number = number << 8 | static_cast<unsigned char>(byte);
        return number;
    };
    const std::uint32_t width = bigEndian(kPngStart.size());
    const std::uint32_t height = bigEndian(kPngStart.size() + 4);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return nullptr;

    // `open` is kept and called at every decoding, so it must be able to give a fresh stream each
    // time.
    return make<Texture>(width, height, [name = std::move(name), open = std::move(open)] {
        SDL_RWops* stream = open();
        // The 1 has SDL_image close the stream, even when decoding fails.
        const Surface decoded(stream ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr);
        if (!decoded) resources::reportMissing(name);
        // The software renderer blends fastest when the colours lie in the window's order.
        return decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    });
}

}  // namespace

Texture::Texture(int width, int height, Source source)
    : pixelWidth(width), pixelHeight(height), source(std::move(source)) {}

Texture::Texture(int width, int height, SDL_Texture* drawn, const std::shared_ptr<Device>& device)
    : pixelWidth(width), pixelHeight(height), handle(drawn), madeOn(device), generation(device->generation) {}

Texture::~Texture() {
    release();
}

Ref<Texture> Texture::ofPngFile(const std::filesystem::path& file) {
    std::string header(kPngHeaderSize, '\0');
    // What a missing or short file does not fill stays zero, and `ofPng` refuses it.
    std::ifstream(file, std::ios::binary).read(header.data(), kPngHeaderSize);
    return ofPng(header, file.filename(), [file] { return SDL_RWFromFile(file.c_str(), "rb"); });
}

Ref<Texture> Texture::ofPngBytes(std::string bytes, std::string name) {
    const auto kept = std::make_shared<const std::string>(std::move(bytes));
    // The function shares ownership of the bytes, since SDL reads them in place whenever the
    // texture is made again.
    return ofPng(*kept, std::move(name),
                 [kept] { return SDL_RWFromConstMem(kept->data(), static_cast<int>(kept->size())); });
}

bool Texture::isSoundPngFile(const std::filesystem::path& file) {
    // The first test reads the header alone; the second decodes the whole file.
    return ofPngFile(file) && Surface(IMG_Load(file.c_str()));
}

void Texture::release() {
    // A renderer takes its textures with it.
    if (handle && !madeOn.expired()) SDL_DestroyTexture(handle);
    handle = nullptr;
}

bool Texture::isReadyOn(const Device& device) const {
    // True after a failed attempt too, with a null handle, so a broken picture is not decoded
    // again every frame.
    return !madeOn.expired() && generation == device.generation;
}

SDL_Texture* Texture::on(const std::shared_ptr<Device>& device) {
    if (isReadyOn(*device)) return handle;
    // Has to run before `madeOn` changes, because it asks whether the old device still lives. With
    // the new device already noted, it would destroy a handle that went with the old renderer.
    release();
    madeOn = device;
    generation = device->generation;
    const Surface pixels(source ? source() : nullptr);
    if (pixels) handle = SDL_CreateTextureFromSurface(device->renderer, pixels.get());
    if (handle) SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return handle;
}

}  // namespace engine
