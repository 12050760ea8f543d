// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>
#include <utility>

class QWidget;

namespace calventa {

// The one place where errors of the core reach the learner: a message box
// titled "Calventa"; the event ends there and the program goes on.
class ErrorBox
{
public:
    static void show(QWidget *parent, const QString &message);

    template <typename Handler>
    static bool guarded(QWidget *parent, Handler &&handler)
    {
        try {
            std::forward<Handler>(handler)();
            return true;
        } catch (const std::exception &e) {
            show(parent, QString::fromUtf8(e.what()));
        }
        return false;
    }
};

}  // namespace calventa
