#pragma once

#include "app/tform1.h"
#include "app/windows.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

// The program's windows started with a course directory as the current
// directory, as the program starts there; the old directory comes back after.
class ProgramInCourse : public ::testing::Test
{
protected:
    void startIn(const QString &course)
    {
        m_oldDir = QDir::currentPath();
        QDir::setCurrent(course);
        windows = std::make_unique<Windows>();
        form = windows->Form1.get();
    }

    void TearDown() override
    {
        windows.reset();
        if (!m_oldDir.isEmpty())
            QDir::setCurrent(m_oldDir);
    }

    std::unique_ptr<Windows> windows;
    TForm1 *form = nullptr;

private:
    QString m_oldDir;
};
