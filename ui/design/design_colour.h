#pragma once

#include "core/colour.h"

#include <QColor>
#include <QPalette>

#include <cstdint>

// A colour as a design gives it: nothing (the toolkit's default for that place), a 24-bit colour
// 0x00BBGGRR, or one of the desktop's system colours, written 0x800000nn.
namespace ui {

enum class SystemColour : std::uint8_t {
    WindowBackground = 0x05, // the background of text boxes and window contents
    WindowText = 0x08,
    ButtonFace = 0x0F,
    ButtonText = 0x12,
};

class DesignColour
{
public:
    constexpr DesignColour() = default;
    constexpr DesignColour(core::Colour c) : source_(Source::Rgb), value_(c.bgr & 0xFFFFFFu) {}
    // 0x00BBGGRR, or 0x800000nn for a system colour
    constexpr DesignColour(std::uint32_t written)
        : source_((written & 0x80000000u) ? Source::System : Source::Rgb),
          value_((written & 0x80000000u) ? (written & 0xFFu) : (written & 0xFFFFFFu))
    {}
    constexpr DesignColour(SystemColour s) : source_(Source::System), value_(static_cast<std::uint32_t>(s)) {}

    constexpr bool isDefault() const { return source_ == Source::Default; }
    constexpr bool isSystem() const { return source_ == Source::System; }

    // The colour to paint with; a system colour is taken from the palette, the default gives fallback.
    QColor toQColor(const QColor &fallback, const QPalette &palette = QPalette()) const;

    friend constexpr bool operator==(const DesignColour &, const DesignColour &) = default;

private:
    enum class Source : std::uint8_t { Default, Rgb, System };
    Source source_ = Source::Default;
    std::uint32_t value_ = 0;
};

// 0x00BBGGRR as Qt's colour, and back.
inline QColor QColorOf(core::Colour c)
{
    return QColor(c.red(), c.green(), c.blue());
}
inline core::Colour ColourOf(const QColor &q)
{
    return core::Colour{static_cast<std::uint32_t>(q.red()) | static_cast<std::uint32_t>(q.green()) << 8 |
                        static_cast<std::uint32_t>(q.blue()) << 16};
}

} // namespace ui
