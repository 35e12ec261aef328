#pragma once

#include <QString>

#include <string_view>

namespace ui {

// A text of the core (UTF-8) as Qt holds it.
inline QString QText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace ui
