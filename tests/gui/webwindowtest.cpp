// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/webwindow.h"
#include "app/programwindows.h"
#include "core/content/courseerror.h"
#include "gui/mainwindow.h"
#include "gui/productinfo.h"
#include "gui/web/webengineloader.h"
#include "tests/gui/modalcloser.h"
#include "tests/gui/programincourse.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace calventa;

namespace {

const QString course = QStringLiteral(CALVENTA_TEST_DATA "/pages");
const QUrl startPage = QUrl::fromLocalFile(course + QStringLiteral("/site/start.html"));
const QUrl otherPage = QUrl::fromLocalFile(course + QStringLiteral("/site/elsewhere.html"));

// Reads the process's memory map from Linux /proc, so the test sees whether the WebEngine library
// has been loaded.
bool webEngineInProcess()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

// A port of this machine on which nothing listens.
int closedPort()
{
    // The address is zeroed, so bind to loopback with port 0 lets the kernel pick a free port, and
    // getsockname reads which one. After the socket is closed, nothing listens on that port.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(s, reinterpret_cast<sockaddr *>(&address), length);
    ::getsockname(s, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(s);
    // The port comes back in network byte order and is turned into a host number.
    return ntohs(address.sin_port);
}

class WebWindowTest : public ProgramInCourse
{
protected:
    void SetUp() override
    {
        startIn(course);
        web = &windows->web();
        form->show();
    }

    // WWW2 is the menu action that opens the web window.
    void chooseWww() { form->findChild<QAction *>(QStringLiteral("WWW2"))->trigger(); }

    WebWindow *web = nullptr;
};

// Installed from packages without calventa-web, the WWW item's box says what is missing.
TEST(WebEngineLoaderTest, WithoutThePluginTheErrorNamesItsPackage)
{
    // The only plugin folder given does not exist, so load() must throw CourseError with the
    // message that names the package.
    WebEngineLoader loader({QDir::tempPath() + QStringLiteral("/calventa-no-such-folder")});
    try {
        loader.load();
        ADD_FAILURE() << "a plugin was loaded";
    } catch (const CourseError &e) {
        EXPECT_STREQ(e.what(), "The web browser cannot be started: no plugin calventa_web found "
                               "(the calventa-web package installs it)");
    }
}

TEST_F(WebWindowTest, TheEngineIsLoadedOnlyWhenTheWindowFirstOpens)
{
    EXPECT_FALSE(webEngineInProcess());
    EXPECT_EQ(web->startAddress(), QUrl(QStringLiteral("https://") + QString::fromUtf8(ProductInfo::hostName)));
    EXPECT_EQ(web->windowTitle(), QStringLiteral("WWW - ") + QString::fromUtf8(ProductInfo::domainName));
    // A local start page keeps the test off the network. The closer's callback is empty; seen() of
    // 1 shows one modal showing.
    web->setStartAddress(startPage);
    ModalCloser closer([](QWidget *) {});
    chooseWww();
    EXPECT_EQ(closer.seen(), 1);
    EXPECT_TRUE(webEngineInProcess());
}

TEST_F(WebWindowTest, EveryShowingComesBackToItsPlaceAndStartPage)
{
    web->setStartAddress(startPage);
    // The second showing checks that the move, resize and browsing done in the first are undone.
    for (int showing = 1; showing <= 2; ++showing) {
        QSignalSpy loaded(web, &WebWindow::loadFinished);
        ModalCloser closer([&](QWidget *w) {
            ASSERT_EQ(w, web);
            // The page may have finished before the callback runs, so an earlier signal counts
            // too. Element 0 of the signal is its success flag.
            ASSERT_TRUE(loaded.count() > 0 || loaded.wait(20000)) << showing;
            EXPECT_TRUE(loaded.takeLast().at(0).toBool());
            EXPECT_EQ(web->frameGeometry(), QRect(20, 30, 930, 675)) << showing;
            ASSERT_NE(web->browser, nullptr);
            EXPECT_EQ(web->browser->geometry(), QRect(8, 8, 900, 620));
            EXPECT_EQ(web->address(), startPage);
            if (showing == 1) {
                QDir().mkpath(QStringLiteral(CALVENTA_SCREENSHOTS));
                QTest::qWait(300);
                EXPECT_TRUE(web->grab().save(QStringLiteral(CALVENTA_SCREENSHOTS "/webwindow.png")));
                // The learner moves, sizes and browses elsewhere.
                web->setGeometry(200, 100, 500, 400);
                // The browser is reached through its url property, the same way the learner's
                // browsing would change it.
                web->browser->setProperty("url", otherPage);
                ASSERT_TRUE(loaded.wait(20000));
                EXPECT_EQ(web->address(), otherPage);
            }
        });
        chooseWww();
        EXPECT_EQ(closer.seen(), 1);
        EXPECT_FALSE(web->isVisible());
    }
}

TEST_F(WebWindowTest, AnUnreachableSiteShowsTheEnginesErrorPageAndTheWindowClosesAsUsual)
{
    // A closed port gives a failing load, and loadOk ends false. The window keeps its geometry,
    // and the main window stays visible.
    web->setStartAddress(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort())));
    bool loadOk = true;
    QSignalSpy loaded(web, &WebWindow::loadFinished);
    ModalCloser closer([&](QWidget *) {
        ASSERT_TRUE(loaded.count() > 0 || loaded.wait(20000));
        loadOk = loaded.takeFirst().at(0).toBool();
        EXPECT_EQ(web->frameGeometry(), QRect(20, 30, 930, 675));
    });
    chooseWww();
    EXPECT_EQ(closer.seen(), 1);
    EXPECT_FALSE(loadOk);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(WebWindowTest, AMissingPluginShowsTheCalventaBoxAndNoWindow)
{
    // With no usable plugin folder, the one modal box must be the program's message box titled
    // Calventa. The browser is never created and the web window never shown.
    web->setPluginDirectories({QStringLiteral("/nonexistent")});
    QString text;
    ModalCloser closer([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr) << w->metaObject()->className();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Calventa"));
        text = box->text();
    });
    chooseWww();
    EXPECT_EQ(closer.seen(), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("web browser"))) << text.toStdString();
    EXPECT_FALSE(web->isVisible());
    EXPECT_EQ(web->browser, nullptr);
}

}  // namespace
