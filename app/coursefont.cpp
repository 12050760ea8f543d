/*
 * Loads the course face once per run, kept in a file-scope id that is -1 while none is loaded.
 * assignfont looks for the font file under the current directory. font and display then either use
 * that face with the raw Latin-1 text, or use a serif list with the text turned into Unicode
 * macron letters. remove unloads the face.
 */
#include "app/coursefont.h"

#include "content/coursepaths.h"
#include "content/latintext.h"

#include <QDir>
#include <QFontDatabase>

namespace {
int fontId = -1;
}

bool CourseFont::assignfont()
{
    if (fontId >= 0)
        return true;
    const std::string path = CoursePaths::findUnder(QDir::currentPath().toStdString(), file);
    if (path.empty())
        return false;
    fontId = QFontDatabase::addApplicationFont(QString::fromStdString(path));
    return fontId >= 0;
}

void CourseFont::remove()
{
    if (fontId >= 0)
        QFontDatabase::removeApplicationFont(fontId);
    fontId = -1;
}

bool CourseFont::available() { return fontId >= 0; }

QFont CourseFont::font(int pixelSize, bool bold)
{
    QFont f;
    if (available()) {
        f.setFamily(family);
    } else {
        f.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
        f.setStyleHint(QFont::Serif);
    }
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QString CourseFont::display(const std::string &text)
{
    if (available())
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromStdString(LatinText::toUtf8Macrons(text));
}
