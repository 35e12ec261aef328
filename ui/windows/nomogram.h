#pragma once

#include "ui/toolkit/record_boxes.h"
#include "ui/toolkit/window.h"

namespace core {
struct NomogramTexts;
}

namespace ui {

// The transformer nomogram: the upper scroll bar picks a load, the lower one an anode resistance; yellow
// boxes without DC magnetisation, pink boxes with it.
const WindowDesign &NomogramDesign();
// The boxes of the nomogram and their texts in its record.
extern const BoxTable<core::NomogramTexts> nomogramBoxes;

class Nomogram : public Window
{
    Q_OBJECT

public:
    Nomogram();

private:
    void loadChange();
    void anodeChange();
};

} // namespace ui
