// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace calventa {

struct Colour
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(Colour a, Colour b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }
    friend bool operator!=(Colour a, Colour b) { return !(a == b); }
};

namespace Colours {
constexpr Colour black{0, 0, 0};
constexpr Colour white{255, 255, 255};
constexpr Colour grey{128, 128, 128};
constexpr Colour green{0, 128, 0};  // finished line, model answer, pre-marked cell
constexpr Colour brightGreen{0, 255, 0};  // right cell
constexpr Colour red{255, 0, 0};  // wrong cell
}  // namespace Colours

}  // namespace calventa
