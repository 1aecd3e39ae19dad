// SHA-256 through libcrypto's EVP interface (the digest fetched once), and the hashes of the chain.
#include "store/trial_hash.h"

#include <openssl/evp.h>

#include "store/trial_file.h"

namespace store {
namespace {

// The function-local static is set up on the first call, and later calls share that digest; it is
// kept until the program ends.
const EVP_MD* sha256_digest() {
    static const EVP_MD* digest = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return digest;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void sha256(const unsigned char* a, std::size_t a_size, const unsigned char* b, std::size_t b_size,
            unsigned char* out) {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    unsigned int size = 0;
    // The steps are joined by &&, so the first failure skips the rest and leaves done false. A
    // null context gets this far too, and EVP_MD_CTX_free accepts null.
    bool done = context != nullptr && EVP_DigestInit_ex2(context, sha256_digest(), nullptr) == 1 &&
                EVP_DigestUpdate(context, a, a_size) == 1 &&
                (b_size == 0 || EVP_DigestUpdate(context, b, b_size) == 1) &&
                EVP_DigestFinal_ex(context, out, &size) == 1 && size == trial_hash_size;
    EVP_MD_CTX_free(context);
    // Without a digest (no memory) no hash can match: the zero bytes stand for none.
    if (!done)
        for (int k = 0; k < trial_hash_size; ++k) out[k] = 0;
}

// Only the 395 definition bytes go in. The count and last hash behind them change with each
// allocation, and hashing those would move the chain's start.
void trial_first_hash(const unsigned char* definition_bytes, unsigned char* out) {
    sha256(definition_bytes, trial_definition_size, nullptr, 0, out);
}

void trial_link_hash(const unsigned char* previous, const unsigned char* content, unsigned char* out) {
    sha256(previous, trial_hash_size, content, trial_record_content_size, out);
}

std::string trial_hash_hex(const unsigned char* hash, int digits) {
    static const char* const hex = "0123456789abcdef";
    std::string out;
    for (int k = 0; k < digits && k < 2 * trial_hash_size; ++k) {
        // Two digits per byte, high half first: the byte 0xA7 gives 'a' at k = 0 and '7' at k = 1.
        unsigned char byte = hash[k / 2];
        out += hex[k % 2 == 0 ? byte >> 4 : byte & 15];
    }
    return out;
}

bool trial_hex_digits(std::string_view text) {
    // The upper limit of 64 digits also keeps trial_hash_begins, which calls this first, inside
    // the 32 bytes of the hash.
    if (text.empty() || text.size() > 2 * trial_hash_size) return false;
    for (char c : text)
        if (hex_value(c) < 0) return false;
    return true;
}

bool trial_hash_begins(const unsigned char* hash, std::string_view text) {
    if (!trial_hex_digits(text)) return false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        unsigned char byte = hash[k / 2];
        // An odd number of digits ends on a high half: "a7c" begins a hash whose bytes are A7 C1.
        int digit = k % 2 == 0 ? byte >> 4 : byte & 15;
        if (hex_value(text[k]) != digit) return false;
    }
    return true;
}

}  // namespace store
