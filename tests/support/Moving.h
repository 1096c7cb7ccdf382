/*
 * Works the dialogs of a data migration by tapping at fixed offsets from the centre of the screen.
 * The free functions take whatever driver they are given, and the fixture forwards to them with
 * itself as the driver. Filling in does not open anything, so one of the openers has to come
 * before submit or fetch.
 */
#pragma once

#include <string>

#include "core/ui/Screen.h"
#include "startup/OtherLayer.h"
#include "startup/StartMenu.h"
#include "support/Online.h"

namespace vexhold::test {

/// Filling in and sending the two dialogs of a data migration.
namespace moving {

inline constexpr char kPassword[] = "sesame1234";

inline void submit(drive::Driver& driver, const std::string& password = kPassword) {
    driver.tap(ui::fromCentre(0, -10));
    driver.type(password);
    driver.press(Journey::kSend);
}

inline void fetch(drive::Driver& driver, const std::string& id, const std::string& password = kPassword) {
    driver.tap(ui::fromCentre(0, 40));
    driver.type(id);
    driver.tap(ui::fromCentre(0, -20));
    driver.type(password);
    driver.press(Journey::kSend);
}

}  // namespace moving

/// A journey that knows its way through the dialogs of a data migration.
class Moving : public Online {
protected:
    // A reference to the array, so that default arguments inside the class use the same password
    // as the free functions.
    static constexpr const auto& kPassword = moving::kPassword;

    void openMigrationView() {
        open<OtherLayer>();
        press("titlebar25_1.png");
    }

    void openSubmitDialog() {
        openMigrationView();
        press("titlebar26_1.png");
    }

    // The same picture is pressed twice: once on the layer to open the migration view, then on
    // that view to open the dialog.
    void openFetchDialog() {
        openMigrationView();
        press("titlebar25_1.png");
    }

    void openFetchDialogOfTitle() {
        open<StartMenu>();
        press("button15_1.png");
    }

    void pressSend() { press(kSend); }
    void pressCancel() { press(kClose); }

    void submit(const std::string& password = kPassword) { moving::submit(*this, password); }
    void fetch(const std::string& id, const std::string& password = kPassword) {
        moving::fetch(*this, id, password);
    }
};

}  // namespace vexhold::test
