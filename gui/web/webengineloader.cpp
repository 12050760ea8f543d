// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/web/webengineloader.h"

#include "core/content/courseerror.h"
#include "gui/web/webviewfactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPluginLoader>

#include <unistd.h>

using namespace calventa;

namespace {
const QString pluginName = QStringLiteral("calventa_web");
}

WebEngineLoader::WebEngineLoader()
    : m_directories{QCoreApplication::applicationDirPath(),
                    QCoreApplication::applicationDirPath() + QStringLiteral("/" CALVENTA_WEB_PLUGIN_RELATIVE_DIR),
                    QStringLiteral(CALVENTA_WEB_PLUGIN_DIR)}
{
}

WebViewFactory &WebEngineLoader::load()
{
    if (m_factory)
        return *m_factory;
    // The engine refuses to run as root inside its sandbox; it reads this when it starts.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Installed from packages, the plugin comes in a package of its own.
    QString reason = QStringLiteral("no plugin %1 found (the calventa-web package installs it)").arg(pluginName);
    for (const QString &dir : m_directories) {
        const QString file = QDir(dir).filePath(pluginName);
        if (!QFile::exists(file + QStringLiteral(".so")))
            continue;
        // The loader stays loaded for the rest of the run: the engine cannot be unloaded.
        auto *loader = new QPluginLoader(file, qApp);
        if (auto *factory = qobject_cast<WebViewFactory *>(loader->instance())) {
            m_factory = factory;
            return *m_factory;
        }
        reason = loader->errorString();
        delete loader;
    }
    throw CourseError("The web browser cannot be started: " + reason.toStdString());
}
