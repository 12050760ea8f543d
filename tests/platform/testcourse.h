// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/platform/testsound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace calventa {

// A course directory made for one test: the exercise of the mixed-case
// fixture and four cues, each a tone of its own pitch so that a recording
// tells which one sounded.
class TestCourse
{
public:
    static constexpr double welcomeHertz = 440;
    static constexpr double cueHertz = 880;

    TestCourse()
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("EXDATA")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("exmedia")));
        QFile::copy(QStringLiteral(CALVENTA_TEST_DATA "/mixedcase/EXDATA/Cap1Ex1.TXT"),
                    m_dir.filePath(QStringLiteral("EXDATA/Cap1Ex1.TXT")));
        for (const char *cue : {"right.MP3", "wrong.MP3", "pagina.wav"})
            TestSound::writeWav(file(std::string("exmedia/") + cue), cueHertz, 120, 5000);
        TestSound::writeWav(file("exmedia/welcome.wav"), welcomeHertz, 250, 5000);
    }

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    std::string file(const std::string &relative) const
    {
        return m_dir.filePath(QString::fromStdString(relative)).toStdString();
    }

private:
    QTemporaryDir m_dir;
};

}  // namespace calventa
