#pragma once

#include "ui/window.h"

namespace core {
struct NomogramTexts;
}

namespace ui {

// The transformer nomogram: the upper scroll bar picks a load, the lower one an anode resistance; yellow
// boxes without DC magnetisation, pink boxes with it.
extern const WindowDesign nomogramDesign;

class Nomogram : public Window
{
    Q_OBJECT

public:
    Nomogram();

private:
    core::NomogramTexts boxTexts() const;
    void loadChange();
    void anodeChange();
};

} // namespace ui
