#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "resources/Picture.h"

namespace vexhold::art {

class Catalogue;

/// Writes a catalogue's sheets, loose pictures and download list into the game's resource folder. A ledger
/// remembers what each file was made from, so that a run makes only what has changed and removes what is
/// no longer declared.
class Publisher {
public:
    /// The catalogue must outlive the publisher.
    explicit Publisher(const Catalogue& catalogue);

    /// Returns the number of files written.
    size_t publish(const std::filesystem::path& folder, const std::filesystem::path& ledger) const;

private:
    /// The codes by which the server announces a download.
    enum class DownloadType { Image = 1, FrameList = 2, Universal = 3 };

    struct Output {
        size_t fingerprint;
        std::function<void(const std::filesystem::path&)> write;
    };

    void planSheet(const std::string& name, const std::vector<const Picture*>& pictures, bool downloaded);
    void planLoose(const Picture& picture);
    void planPicture(const std::string& path, const Picture& picture, int scale);
    void planText(const std::string& path, const std::string& text);
    void announce(const std::string& file, DownloadType type);

    std::map<std::string, Output> outputs_;
    std::string downloadList_;
};

}  // namespace vexhold::art
