#include "ui/toolkit.h"

#include "ui/design_font.h"

#include <QApplication>
#include <QStyleFactory>

namespace ui {

void InitialiseToolkit(QApplication &application)
{
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QApplication::setFont(QFontOf(DefaultFont));
    application.setQuitOnLastWindowClosed(true);
}

} // namespace ui
