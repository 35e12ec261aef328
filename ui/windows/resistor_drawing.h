#pragma once

#include "core/colour_bands.h"

#include <QWidget>

#include <vector>

namespace ui {

// A resistor drawn with its colour bands, in the band colours of the colour band vocabulary that the
// readers paint, on the readers' body colour: leads, two end caps and the body, the bands read from the
// left and the tolerance band apart on the right. A screen reader knows it as a picture; the window that
// shows it describes its bands in words.
class ResistorDrawing : public QWidget
{
    Q_OBJECT

public:
    explicit ResistorDrawing(QWidget *parent);

    // The bands in the order they are read; those after the first `grouped` stand apart at the right end
    // (the tolerance band). A single band stands in the middle (the zero-ohm link).
    void setBands(std::vector<core::BandColour> bands, int grouped);
    const std::vector<core::BandColour> &bands() const { return bands_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<core::BandColour> bands_;
    int grouped_ = 0;
};

} // namespace ui
