// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A margin note: read as RTF, or as plain text when it is not RTF.
#include "core/content/rtfreader.h"

using namespace calventa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    (void)RtfReader::read(bytes);
    (void)RtfReader::plainText(bytes);
    return 0;
}
