#pragma once

#include "startup/migration/MigrationDialog.h"

namespace vexhold {

/// The new device's half of a data migration, on the title and on the settings screen. The player types the
/// old device's ID and password; the dialog asks for the names of the two files, downloads and imports them,
/// and only then tells the server that the player has moved.
class FetchDialog : public MigrationDialog {
public:
    /// `onMoved` answers the last popup. It must restart the game, which has another player by then.
    FetchDialog(ui::Handler onCancel, ui::Handler onMoved);

private:
    void showMessage(const std::string& text) override;

    void execFetch();
    void responseFetch(const std::string& reply);
    bool readNameList(const std::string& reply);
    void execDownloadXML();
    void responseDownloadXML(const std::string& reply);
    void execDownloadDB();
    void responseDownloadDB(const std::string& reply);
    /// Whether the reply is a file and has been stored; if not, the chain fails.
    bool keepDownload(const std::string& reply, const char* fileName);
    void execMigration();
    void sendComplete();
    void responseComplete(const std::string& reply);

    ui::Handler onMoved;
    engine::InputBox& idBox;
    engine::InputBox& passwordBox;
    engine::Label& messageLine;
    /// The names under which the file host keeps the save. Either may be empty.
    std::string xmlName;
    std::string databaseName;
};

}  // namespace vexhold
