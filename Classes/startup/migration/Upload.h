#pragma once

#include <string>

/// Handing a save's two files to the migration file host.
namespace vexhold::migration {

/// Sends both files in one multipart request and returns the reply, which is empty when the transfer failed.
/// It blocks for up to a minute, so nothing can write to the database while it is being read.
std::string upload(const std::string& databasePath, const std::string& exportPath);

/// Whether the reply is the two names under which the host keeps the files, joined by "&". If not, `message`
/// says what is wrong with it.
bool isValidUploadResponse(const std::string& reply, std::string& message);

}  // namespace vexhold::migration
