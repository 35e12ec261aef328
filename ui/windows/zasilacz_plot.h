#pragma once

#include "core/anode_supply.h"

#include <QPolygonF>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

// The plot of the anode supply: every node's voltage from switch-on to steady state, or the last two periods
// with the rectifier's current on an axis of its own; axes with units, and a readout of the curves at the
// time under the mouse. The window shows it and the PDF prints it.
namespace ui {

enum class PlotView { FromSwitchOn, LastTwoPeriods };

// Draws the waveform into the area; a readout line at the time given. Nothing to show: a word saying so.
void PaintPlot(QPainter &painter, const QRectF &area, const core::Waveform &waveform, PlotView view,
               std::optional<double> readoutSeconds = std::nullopt);

// What the readout says at a time: the time and each curve's value there, in the user's format.
QString PlotReadout(const core::Waveform &waveform, PlotView view, double seconds);

class SupplyPlot : public QWidget
{
    Q_OBJECT

public:
    explicit SupplyPlot(QWidget *parent = nullptr);

    void setWaveforms(const core::Waveform &fromSwitchOn, const core::Waveform &lastTwoPeriods);
    void clear();
    void setView(PlotView view);
    PlotView view() const { return view_; }
    const core::Waveform &shown() const;
    // The readout at the mouse, as it shows; empty while the mouse is elsewhere.
    const QString &readout() const { return readout_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    core::Waveform fromSwitchOn_;
    core::Waveform lastTwoPeriods_;
    PlotView view_ = PlotView::FromSwitchOn;
    std::optional<double> readoutSeconds_;
    QString readout_;
};

} // namespace ui
