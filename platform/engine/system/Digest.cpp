/*
 * Wraps OpenSSL's base64, SHA-256 and random bytes for strings that hold raw bytes or text.
 */
#include "engine/system/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace engine::digest {
namespace {

const unsigned char* input(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* output(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

template <std::size_t Size>
std::string hex(const std::array<unsigned char, Size>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string toBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, and one more is for the zero the encoder
    // writes at the end: 5 bytes need 8 + 1. The resize drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(output(text), input(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string fromBase64(std::string_view text) {
    // Malformed text and empty text both give an empty result, so a caller cannot tell them apart.
    if (text.empty() || text.size() % 4 != 0) return {};
    std::string bytes(text.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(output(bytes), input(text), static_cast<int>(text.size()));
    // The library counts the padding as zero bytes.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // The decoder returns a negative size for bad characters, which this also catches. Eight
    // characters ending in two signs give 6 - 2 = 4 bytes.
    if (size < padding) return {};
    bytes.resize(size - padding);
    return bytes;
}

std::string sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> sum;
    SHA256(input(bytes), bytes.size(), sum.data());
    return hex(sum);
}

std::string randomUuid() {
    std::array<unsigned char, 16> bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no source of randomness");
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // the standard variant
    std::string text = hex(bytes);
    // Each position allows for the dashes already inserted, which gives groups of 8, 4, 4, 4 and
    // 12 digits.
    for (const int dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
    return text;
}

}  // namespace engine::digest
