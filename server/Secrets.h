#pragma once

#include <string>
#include <string_view>

namespace vexhold::server {

/// 32 hexadecimal digits that nobody can guess: a check key, a salt or the name of a stored file.
std::string randomToken();

/// The SHA-256 digest in lower-case hexadecimal, as the game's host writes it.
std::string sha256(std::string_view text);

/// A deliberately slow hash of a password. Don't call it while holding the database.
std::string slowHash(std::string_view password, std::string_view salt);

/// Compares in a time that does not tell where two secrets differ.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace vexhold::server
