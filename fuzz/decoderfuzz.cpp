// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A course text file's bytes through the decoder that tells UTF-8 from
// Latin-1: it never grows the text, and its counts stay within the text.
#include "core/content/textdecoder.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace calventa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string bytes(reinterpret_cast<const char *>(data), size);
    const TextDecoder::Result result = TextDecoder::decode(bytes);
    if (bytes.size() > size)
        std::abort();
    if (!result.utf8 && bytes != std::string(reinterpret_cast<const char *>(data), size))
        std::abort();  // a file that is not UTF-8 stays as it is
    if (result.outsideLatin1 + result.malformed > size)
        std::abort();
    if (result.firstStandIn != std::string::npos && result.firstStandIn >= bytes.size())
        std::abort();
    return 0;
}
