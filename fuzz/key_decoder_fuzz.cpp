// libFuzzer target for the key decoder: the bytes a terminal might send, decoded key by key as
// the terminal reader does, with the first byte saying whether more bytes may still come.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/key_codes.h"
#include "platform/key_decoder.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 4096) return 0;
    bool more_may_come = (data[0] & 1) != 0;
    const unsigned char* bytes = data + 1;
    int count = static_cast<int>(size - 1);
    int at = 0;
    while (at < count) {
        platform::key_decoded decoded = platform::key_decode(bytes + at, count - at, more_may_come);
        // Never more bytes than given; with nothing more to come, always some; a key is a
        // character, 256 and a scan code, a mark of a paste or an Alt key.
        check(decoded.used >= 0 && decoded.used <= count - at);
        platform::key key = decoded.key;
        check(key == platform::key_none || (key >= 0 && key < 512) || key == platform::key_paste_begin ||
              key == platform::key_paste_end || platform::is_alt_key(key));
        if (decoded.used == 0) {
            check(more_may_come && decoded.key == platform::key_none);
            // The rest is the start of a longer key: once the terminal is quiet it is decoded.
            platform::key_decoded rest = platform::key_decode(bytes + at, count - at, false);
            check(rest.used > 0 && rest.used <= count - at);
            break;
        }
        at += decoded.used;
    }
    return 0;
}
