// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/content/richtext.h"

#include <QFont>

class QTextEdit;

namespace calventa {

// Shows a margin note of the rich-text model in the read-only margin box. Text to
// which the note gives no face or size of its own is in the course face at 20
// points; without the course font, its long vowels are drawn as macron letters.
class MarginView
{
public:
    static constexpr double defaultPointSize = 20;

    explicit MarginView(QTextEdit *box);

    // Renders the note when it differs from the one shown; true when it did.
    bool show(const RichText &note);

    static void render(QTextEdit *box, const RichText &note);
    // The face of a run: the course face (or its fallback) when it names none.
    static QFont runFont(const RichTextRun &run);

private:
    QTextEdit *m_box;
    RichText m_shown;
    bool m_rendered = false;
};

}  // namespace calventa
