#pragma once

namespace vexhold {

/// Flags that last as long as the process and are never saved.
class ParamManager {
public:
    static ParamManager* getInstance();

    /// Whether the banner ad has been requested in this run.
    bool getShowAd() const { return showAd; }
    void setShowAd(bool requested) { showAd = requested; }

private:
    ParamManager() = default;

    bool showAd = false;
};

}  // namespace vexhold
