// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/programwindows.h"
#include "gui/mainwindow.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace calventa {

// The program's windows started with a course directory as the current
// directory, as the program starts there; the old directory comes back after.
class ProgramInCourse : public ::testing::Test
{
protected:
    void startIn(const QString &course)
    {
        m_oldDir = QDir::currentPath();
        QDir::setCurrent(course);
        windows = std::make_unique<ProgramWindows>();
        form = &windows->mainWindow();
    }

    void TearDown() override
    {
        windows.reset();
        if (!m_oldDir.isEmpty())
            QDir::setCurrent(m_oldDir);
    }

    std::unique_ptr<ProgramWindows> windows;
    MainWindow *form = nullptr;

private:
    QString m_oldDir;
};

}  // namespace calventa
