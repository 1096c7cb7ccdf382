/*
 * Fetches pending files one after another behind a popup with a counter and a bar. Each round runs
 * from dlstart() through the request to its callback, which schedules the next round a second
 * later. The number of rounds is fixed when the screen is built, and afterwards the hub opens.
 */
#include "startup/DownloadFile.h"

#include <fmt/printf.h>

#include "core/Random.h"
#include "core/ui/Ui.h"
#include "startup/Downloads.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kPopupTag = 100;
constexpr float kPauseSeconds = 1;

}  // namespace

DownloadFile::DownloadFile() : total(static_cast<int>(downloads::pending().size())) {
    draw::reseed();
    ui::addBackground(*this);
    // The counter and bar stay null here, which is harmless because no download round is
    // scheduled.
    if (total == 0) return;

    const auto popup = ui::Popup::plain(Frame::A, *this, {.z = 10, .tag = kPopupTag});
    popup.picture("download1.png", {0, 40});
    counter = &popup.text(countText(), ui::regular(20, kInk), {0, -40});
    progress = &popup.picture("bar_lv.png", {46 - popup.size().width / 2, 0});
    progress->setAnchor(anchor::left);
    progress->setColor(kAlertRed);
    progress->setScaleX(0);
    progress->setScaleY(3);
    scheduleOnce(&DownloadFile::dlstart, kPauseSeconds);
}

// Asked for while this screen is built, the hub would lose to the request that brings this screen.
void DownloadFile::onEnterFinished() {
    if (total == 0) nav::toHub();
}

void DownloadFile::dlstart() {
    const std::vector<Download> pending = downloads::pending();
    // The list is read afresh each round, since a stored file leaves it. The count ends the loop
    // when files keep failing: with 3 pending at the start, the third attempt is the last.
    if (pending.empty() || done >= total) {
        removeChildByTag(kPopupTag);
        return nav::toHub();
    }
    progress->setScaleX(0.1f);
    get_downloadfile(pending.front());
}

void DownloadFile::get_downloadfile(const Download& file) {
    http::post(downloads::beginFetch(file), lifeToken(),
               [this, file](const http::Response& response) { get_downloadfileCB(file, response); });
}

void DownloadFile::get_downloadfileCB(const Download& file, const http::Response& response) {
    // Failed attempts count too, or a file that never arrives would hold the player here.
    ++done;
    counter->setText(countText());
    progress->setScaleX(1);
    if (response.succeeded) downloads::store(file, response.body);
    scheduleOnce(&DownloadFile::dlstart, kPauseSeconds);
}

std::string DownloadFile::countText() const {
    return fmt::sprintf("%d/%d", done, total);
}

}  // namespace vexhold
