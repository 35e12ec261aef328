#pragma once

#include <QLatin1String>
#include <QtGlobal>

// Drops the one warning that the offscreen platform gives for every window brought to the front, so that
// runs showing thousands of windows stay under Qt Test's limit of warnings and keep their other messages.
inline void QuietOffscreenRaise()
{
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (text != QLatin1String("This plugin does not support raise()"))
            next(type, context, text);
    });
}
