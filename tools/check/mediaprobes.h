// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace calventa {

class CourseCheck;

// Lends the check the decoders the program itself uses: Qt's picture reader for
// the pages, SDL2_mixer for the sounds and Qt's font database for the course
// font. Needs a QGuiApplication.
class MediaProbes
{
public:
    MediaProbes();
    ~MediaProbes();
    void attach(CourseCheck &check);

private:
    bool m_audioOpen = false;
};

}  // namespace calventa
