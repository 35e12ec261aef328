#pragma once

#include "ui/windows/colour_reader.h"

namespace ui {

// The four-band resistor reader "oporniki": two digit bands, a multiplier band with the gold and silver
// multipliers and their point marks, and a tolerance band.
const WindowDesign &OpornikiDesign();

class Oporniki : public ColourReaderWindow
{
    Q_OBJECT

public:
    Oporniki();

protected:
    void load() override;

private:
    void showPointMark(std::string_view mark, bool shown);
};

} // namespace ui
