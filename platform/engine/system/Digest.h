#pragma once

#include <string>
#include <string_view>

/// Text encodings for hosts that have no Java library to ask.
namespace engine::digest {

/// Standard Base64 with padding, on one line.
std::string toBase64(std::string_view bytes);

/// The reverse; text that is not Base64 gives the empty string.
std::string fromBase64(std::string_view text);

/// The SHA-256 digest in lower-case hexadecimal.
std::string sha256(std::string_view bytes);

/// A new random identifier in the usual 8-4-4-4-12 form.
std::string randomUuid();

}  // namespace engine::digest
