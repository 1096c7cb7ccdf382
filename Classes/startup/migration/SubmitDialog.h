#pragma once

#include "startup/migration/MigrationDialog.h"

namespace vexhold {

/// The old device's half of a data migration. The player chooses a password; the dialog asks whether a
/// migration is allowed now, registers the password, uploads the save and registers the stored files. The
/// save on this device is only read.
class SubmitDialog : public MigrationDialog {
public:
    /// `onClose` answers the cancel button and the popup that ends the chain.
    explicit SubmitDialog(const ui::Handler& onClose);

private:
    void showMessage(const std::string& text) override;

    void checkRegistrationState();
    void responseCheckRegistrationState(const std::string& reply);
    void execSubmit();
    void responseSubmit(const std::string& reply);
    void execUpload();
    void sendFilename(const std::string& databaseName, const std::string& exportName);
    void responseSendFilename(const std::string& reply);

    std::string passwordField() const;

    ui::Handler onClose;
    engine::InputBox& passwordBox;
    engine::Label& note;
    engine::Label& messageLine;
};

}  // namespace vexhold
