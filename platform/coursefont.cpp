// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/coursefont.h"

#include "core/content/coursepaths.h"
#include "core/content/latintext.h"

#include <QDir>
#include <QFontDatabase>

namespace calventa {

namespace {
// fontId is -1 while no font file is added, otherwise the database's id; hasFace tells whether
// that file brings the family.
int fontId = -1;
bool hasFace = false;
}  // namespace

bool CourseFont::load()
{
    // A second load keeps the font already added and reports success.
    if (fontId >= 0)
        return true;
    // An empty path means the file was not found under the current directory, so nothing is added.
    const std::string path = CoursePaths::findUnder(QDir::currentPath().toStdString(), file);
    if (path.empty())
        return false;
    fontId = QFontDatabase::addApplicationFont(QString::fromStdString(path));
    if (fontId < 0)
        return false;
    hasFace = false;
    // Family names compare without case, so "Scrivana" counts as the course face.
    for (const QString &name : QFontDatabase::applicationFontFamilies(fontId))
        hasFace = hasFace || name.compare(QLatin1String(family), Qt::CaseInsensitive) == 0;
    return true;
}

void CourseFont::remove()
{
    if (fontId >= 0)
        QFontDatabase::removeApplicationFont(fontId);
    fontId = -1;
    hasFace = false;
}

bool CourseFont::available() { return fontId >= 0; }

bool CourseFont::courseFace() { return fontId >= 0 && hasFace; }

QFont CourseFont::font(int pixelSize, bool bold)
{
    QFont f;
    if (courseFace()) {
        f.setFamilies({QLatin1String(family)});
    } else {
        // Tried in order; the style hint picks a serif face when none of them is installed.
        f.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
        f.setStyleHint(QFont::Serif);
    }
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QString CourseFont::display(const std::string &text)
{
    // With the course face each byte becomes the code point of the same value; without it,
    // long-vowel codes become Unicode macron letters.
    if (courseFace())
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromStdString(LatinText::toUtf8Macrons(text));
}

}  // namespace calventa
