// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/check/mediaprobes.h"

#include "tools/coursecheck.h"

#include <QFontDatabase>
#include <QImageReader>
#include <QString>

#include <SDL.h>
#include <SDL_mixer.h>

namespace calventa {

namespace {
// Compared without regard to case against the families the font file declares.
const QString courseFace = QStringLiteral("scrivana");
}

MediaProbes::MediaProbes()
{
    // Decoding needs an open device; the silent one will do.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // Both steps must succeed; otherwise no sound probe is attached and sounds get no decoding
    // check.
    m_audioOpen = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

MediaProbes::~MediaProbes()
{
    if (m_audioOpen)
        Mix_CloseAudio();
    // Called whether or not the device opened, to undo the SDL_Init in the constructor.
    SDL_Quit();
}

void MediaProbes::attach(CourseCheck &check)
{
    // Each probe returns an empty string when the file is fine and the text of the fault
    // otherwise.
    check.setImageProbe([](const std::string &path) -> std::string {
        QImageReader reader(QString::fromStdString(path));
        if (reader.read().isNull())
            return "not a readable picture (" + reader.errorString().toStdString() + ")";
        return {};
    });
    if (m_audioOpen) {
        check.setSoundProbe([](const std::string &path) -> std::string {
            // The whole file is decoded here, and the chunk is freed at once.
            Mix_Chunk *chunk = Mix_LoadWAV(path.c_str());
            if (!chunk)
                return std::string("can't be decoded (") + Mix_GetError() + ")";
            Mix_FreeChunk(chunk);
            return {};
        });
    }
    check.setFontProbe([](const std::string &path) -> std::string {
        // The font is added only for the test and removed again before its families are compared.
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(path));
        if (id < 0)
            return "the font can't be loaded";
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        QFontDatabase::removeApplicationFont(id);
        if (!families.contains(courseFace, Qt::CaseInsensitive))
            return "its face is \"" + families.join(QStringLiteral(", ")).toStdString() + "\", not \"scrivana\"";
        return {};
    });
}

}  // namespace calventa
