// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace calventa {

// Facts about the product shown in the information box and the web window.
namespace ProductInfo {
constexpr const char *domainName = "calventa-latin.org";
constexpr const char *hostName = "www.calventa-latin.org";
constexpr const char *rightsNotice = "\u00a9 2026 Scrivana Publishing and the Calventa developers";
constexpr const char *catalogueNumber = "Cat. No. SCR-CAL-1001";
}  // namespace ProductInfo

}  // namespace calventa
