#pragma once

#include <QFont>
#include <QStringList>

// Fonts as the designs give them: "MS Sans Serif" at 8.25, 9.75 or 12 points, plain, bold or bold italic,
// Central European character set. Texts are Unicode here, so the character set needs no field of its own.
namespace ui {

struct DesignFont
{
    double points = 8.25;
    bool bold = false;
    bool italic = false;

    friend constexpr bool operator==(const DesignFont &, const DesignFont &) = default;
};

// The toolkit's default font, used by a window without a font of its own.
inline constexpr DesignFont DefaultFont{8.25, false, false};

namespace fonts {
inline constexpr DesignFont plain825{8.25, false, false};
inline constexpr DesignFont bold825{8.25, true, false};
inline constexpr DesignFont plain975{9.75, false, false};
inline constexpr DesignFont bold975{9.75, true, false};
inline constexpr DesignFont plain12{12, false, false};
inline constexpr DesignFont bold12{12, true, false};
inline constexpr DesignFont boldItalic825{8.25, true, true};
inline constexpr DesignFont boldItalic975{9.75, true, true};
inline constexpr DesignFont boldItalic12{12, true, true};
} // namespace fonts

#ifdef Q_OS_WIN
// On Windows, the system's own TrueType successor of "MS Sans Serif". Where it is missing (under Wine),
// a stand-in of the same width takes its place: the old "MS Sans Serif" there is a bitmap font without the
// 11-pixel size.
inline constexpr const char *SansFamily = "Microsoft Sans Serif";
#else
// The installed family that stands in for "MS Sans Serif": metric-compatible with Arial, so captions
// measure close to their design widths (DejaVu Sans, the usual default, is too wide for several buttons).
inline constexpr const char *SansFamily = "Liberation Sans";
#endif

// The families that stand in for SansFamily where it is missing (InitialiseToolkit makes them Qt's
// substitutions for it).
QStringList StandInFamilies();
// The families that design fonts may be drawn with: SansFamily, then its stand-ins where it is missing.
QStringList DesignFamilies();

// The Qt font for a design font. Its size is set in logical pixels (points at 96 dots per inch: 8.25 pt is
// 11 px, 9.75 pt 13 px, 12 pt 16 px), the same scale as the twips of the designs, so fonts and places grow
// together under HiDPI scaling and do not depend on the screen's reported dots per inch.
QFont QFontOf(const DesignFont &design);

} // namespace ui
