#pragma once

#include <filesystem>
#include <list>
#include <vector>

#include "resources/Expander.h"
#include "resources/Picture.h"

namespace vexhold::art {

/// Everything that the XML files under one folder declare: the pictures, expanded to plain SVG, and the
/// sheets they go on. A mistake in a file throws std::runtime_error, naming the place.
class Catalogue {
public:
    explicit Catalogue(const std::filesystem::path& folder);

    /// By name.
    const std::map<std::string, Picture>& pictures() const { return pictures_; }

    bool isSheet(const std::string& name) const { return downloadedBySheet_.contains(name); }
    bool isDownloaded(const std::string& sheet) const { return downloadedBySheet_.at(sheet); }

private:
    void declare(const Element& element);
    void draw(const Element& picture);
    void add(const Element& picture, Parameters parameters);

    ElementsById pieces_;
    ElementsById definitions_;
    Parameters palette_;
    std::map<std::string, bool> downloadedBySheet_;
    std::map<std::string, Picture> pictures_;
    std::list<tinyxml2::XMLDocument> documents_;
};

}  // namespace vexhold::art
