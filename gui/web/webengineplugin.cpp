// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/web/webengineplugin.h"

#include "gui/web/webengineview.h"

#include <QCoreApplication>
#include <QOpenGLContext>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

// The engine composes its pages in a context shared with the program's, which
// a program makes at its start when asked to. The program does not pay for
// that at start-up, so the plugin makes the context when the engine is first
// needed. Where OpenGL is missing the context stays invalid and the engine
// draws in software.
void shareOpenGLContext()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto *context = new QOpenGLContext(qApp);
    context->create();
    qt_gl_set_global_share_context(context);
}

}  // namespace

std::unique_ptr<WebView> WebEnginePlugin::createView(QWidget *parent)
{
    shareOpenGLContext();
    return std::make_unique<WebEngineView>(parent);
}
