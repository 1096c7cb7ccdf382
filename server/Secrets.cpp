/*
 * Wraps OpenSSL for the server's tokens, digests and password hashes. Tokens and digests leave as
 * lower-case hexadecimal, and a failed call throws through check() instead of handing on an
 * unfilled buffer.
 */
#include "server/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <span>
#include <stdexcept>

namespace vexhold::server {
namespace {

using Digest = std::array<unsigned char, 32>;

// scrypt at 32 MiB a guess.
constexpr std::uint64_t kScryptCost = 1 << 15;
constexpr std::uint64_t kScryptBlockSize = 8;
constexpr std::uint64_t kScryptLanes = 1;
// scrypt needs about 128 * 32768 * 8 bytes, which is 32 MiB. With a limit below that OpenSSL
// refuses and slowHash() throws.
constexpr std::uint64_t kScryptMemoryLimit = 64 << 20;

std::string hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

void check(int status) {
    if (status != 1) throw std::runtime_error("the cryptography library failed");
}

}  // namespace

std::string randomToken() {
    std::array<unsigned char, 16> bytes;
    check(RAND_bytes(bytes.data(), bytes.size()));
    return hex(bytes);
}

std::string sha256(std::string_view text) {
    Digest digest;
    check(EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_sha256(), nullptr));
    return hex(digest);
}

// The result carries neither salt nor costs, so the caller must keep the salt, and changing a cost
// makes stored hashes stop matching.
std::string slowHash(std::string_view password, std::string_view salt) {
    Digest digest;
    check(EVP_PBE_scrypt(password.data(), password.size(),
                         reinterpret_cast<const unsigned char*>(salt.data()), salt.size(), kScryptCost,
                         kScryptBlockSize, kScryptLanes, kScryptMemoryLimit, digest.data(), digest.size()));
    return hex(digest);
}

bool sameSecret(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same length from both, so the sizes must agree first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace vexhold::server
