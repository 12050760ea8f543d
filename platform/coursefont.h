// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

#include <string>

namespace calventa {

// The course font "exmedia/Latin2b.TTF" of the current directory, added for the
// run and removed at close. Its face "scrivana" draws the long vowels at the
// course's Latin-1 codes, so course text goes to the labels byte for byte.
// Without that face Latin text is shown with Unicode macron letters in a
// system serif face, so a learner still sees the long vowels.
class CourseFont
{
public:
    static constexpr const char *family = "scrivana";
    static constexpr const char *file = "exmedia/Latin2b.TTF";

    // Adds the course font file when it exists; true when it was added.
    static bool load();
    static void remove();
    // The file is added for the run.
    static bool available();
    // The added file brings the face "scrivana", so labels show course bytes as they are.
    static bool courseFace();

    // A face for Latin text: the course face, or the serif fallback.
    static QFont font(int pixelSize, bool bold);
    // Latin-1 course text as the label shows it.
    static QString display(const std::string &text);
};

}  // namespace calventa
