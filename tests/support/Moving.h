#pragma once

#include <string>

#include "core/ui/Screen.h"
#include "startup/OtherLayer.h"
#include "startup/StartMenu.h"
#include "support/Online.h"

namespace vexhold::test {

/// A journey that knows its way through the dialogs of a data migration.
class Moving : public Online {
protected:
    static constexpr char kPassword[] = "sesame1234";

    void openMigrationView() {
        open<OtherLayer>();
        press("titlebar25_1.png");
    }

    void openSubmitDialog() {
        openMigrationView();
        press("titlebar26_1.png");
    }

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

    void submit(const std::string& password = kPassword) {
        tap(ui::fromCentre(0, -10));
        type(password);
        pressSend();
    }

    void fetch(const std::string& id, const std::string& password = kPassword) {
        tap(ui::fromCentre(0, 40));
        type(id);
        tap(ui::fromCentre(0, -20));
        type(password);
        pressSend();
    }
};

}  // namespace vexhold::test
