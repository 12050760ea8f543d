#pragma once

#include <QFont>
#include <QString>

#include <string>

// The course font "exmedia/Latin2b.TTF" of the current directory, added for the
// run. Its face draws the long vowels at the course's Latin-1 codes; without it
// Latin text is shown with Unicode macron letters in a serif face.
class CourseFont
{
public:
    static constexpr const char *family = "scrivana";
    static constexpr const char *file = "exmedia/Latin2b.TTF";

    // assignfont: adds the file when it exists; true when the face is in use.
    static bool assignfont();
    static void remove();
    static bool available();

    // A face for Latin text: the course face, or the serif fallback.
    static QFont font(int pixelSize, bool bold);
    // Latin-1 course text as the label shows it.
    static QString display(const std::string &text);
};
