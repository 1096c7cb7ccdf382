#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

#include "resources/Picture.h"

namespace vexhold::art {

/// A block of pixels, transparent at first. Failures throw std::runtime_error.
class Image {
public:
    Image(int width, int height);

    /// The picture at `scale` pixels a point.
    static Image render(const Picture& picture, double scale);

    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }

    /// Draws another image with its top left corner at (x, y), its edge pixels repeated `bleed` times
    /// outwards.
    void paste(const Image& other, int x, int y, int bleed = 0);

    /// The bytes of a PNG file.
    std::string png() const;
    void savePng(const std::filesystem::path& file) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_;
};

}  // namespace vexhold::art
