#include "ui/design/design_colour.h"

namespace ui {

QColor DesignColour::toQColor(const QColor &fallback, const QPalette &palette) const
{
    switch (source_) {
    case Source::Default:
        return fallback;
    case Source::Rgb:
        return QColorOf(core::Colour{value_});
    case Source::System:
        switch (static_cast<SystemColour>(value_)) {
        case SystemColour::WindowBackground:
            return palette.color(QPalette::Base);
        case SystemColour::WindowText:
            return palette.color(QPalette::WindowText);
        case SystemColour::ButtonFace:
            return palette.color(QPalette::Button);
        case SystemColour::ButtonText:
            return palette.color(QPalette::ButtonText);
        }
        return fallback;
    }
    return fallback;
}

} // namespace ui
