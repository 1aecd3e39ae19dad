// The hashes of the trial file's chain: SHA-256 (computed by OpenSSL's libcrypto), the first hash
// from the trial's definition, each record's from the hash before it and its own content, and
// their hex digits.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "store/trial_data.h"

namespace store {

// SHA-256 of the bytes of a followed by those of b (b may be empty) into out (32 bytes).
void sha256(const unsigned char* a, std::size_t a_size, const unsigned char* b, std::size_t b_size, unsigned char* out);

// The hash the chain starts from: SHA-256 of the definition's bytes as the file holds them.
void trial_first_hash(const unsigned char* definition_bytes, unsigned char* out);

// The hash of a record: SHA-256 of the previous hash and the record's content bytes.
void trial_link_hash(const unsigned char* previous, const unsigned char* content, unsigned char* out);

// The first digits hex digits (2 to 64) of a hash, in lower case.
std::string trial_hash_hex(const unsigned char* hash, int digits = 2 * trial_hash_size);

// Whether text is 1 to 64 hex digits (either case) that begin the hash.
bool trial_hash_begins(const unsigned char* hash, std::string_view text);

// Whether text is 1 to 64 hex digits.
bool trial_hex_digits(std::string_view text);

}  // namespace store
