#pragma once

#include "ui/windows/colour_reader.h"

namespace ui {

// The five-band resistor reader "Opornik2": three digit bands, a multiplier band of the ten digit colours
// and a tolerance band.
const WindowDesign &Opornik2Design();

class Opornik2 : public ColourReaderWindow
{
    Q_OBJECT

public:
    Opornik2();
};

} // namespace ui
