/*
 * Wraps a cairo surface and the pen that draws on it, both owned by the Image. render() makes an
 * Image of the right size and lets librsvg draw into it, paste() combines finished images, and the
 * PNG methods encode the surface.
 */
#include "resources/Image.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

namespace vexhold::art {

// cairo reports failure through an object in an error state, not a null pointer, and a pen made on
// a failed surface carries its error. One check of the pen therefore covers both.
Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      pen_(cairo_create(surface_.get()), cairo_destroy) {
    if (cairo_status(pen_.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot make an image of {}x{}", width, height));
    }
}

Image Image::render(const Picture& picture, double scale) {
    // Part pixels round up, so nothing is cut off: 33 points at scale 1.5 make 49.5 and thus 50
    // pixels.
    const RsvgRectangle viewport{0, 0, std::ceil(picture.width * scale), std::ceil(picture.height * scale)};
    Image image(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(picture.svg.data());
    if (RsvgHandle* handle = rsvg_handle_new_from_data(bytes, picture.svg.size(), &error)) {
        rsvg_handle_render_document(handle, image.pen_.get(), &viewport, &error);
        g_object_unref(handle);
    }
    // Loading and drawing report through the same pointer, so this one test serves both. The
    // message is copied before the error is freed.
    if (error) {
        const std::string message = fmt::format("{}: {}", picture.name, error->message);
        g_error_free(error);
        throw std::runtime_error(message);
    }
    return image;
}

void Image::paste(const Image& other, int x, int y, int bleed) {
    cairo_t* pen = pen_.get();
    cairo_set_source_surface(pen, other.surface_.get(), x, y);
    // Padding makes samples outside the source take its nearest edge pixel. A 10x10 image pasted
    // at (1, 1) with a bleed of 1 thus fills 12x12 pixels from (0, 0).
    cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
    cairo_rectangle(pen, x - bleed, y - bleed, other.width() + 2 * bleed, other.height() + 2 * bleed);
    cairo_fill(pen);
}

std::string Image::png() const {
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface_.get(), append, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot encode a PNG file");
    }
    return bytes;
}

void Image::savePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

}  // namespace vexhold::art
