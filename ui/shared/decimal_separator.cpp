#include "ui/shared/decimal_separator.h"

#include <QLocale>

namespace ui {

char DecimalSeparator()
{
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

} // namespace ui
