#include "ui/windows/zasilacz_plot.h"

#include "core/anode_supply_texts.h"
#include "ui/shared/decimal_separator.h"
#include "ui/shared/qt_text.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace ui {
namespace {

// The curves' colours: the nodes in order, then the rectifier's current.
constexpr std::array<QRgb, core::MaxFilterSections> nodeColours{0x1F5FBF, 0x2E8B2E, 0xC07000, 0x8A2BB0};
constexpr QRgb currentColour = 0xC00000;

struct Range
{
    double low = 0, high = 1;
    double span() const { return high - low; }
};

// A step of 1, 2 or 5 times a power of ten that cuts the span into about `parts`.
double NiceStep(double span, int parts)
{
    const double rough = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0})
        if (rough <= m * power)
            return m * power;
    return 10 * power;
}

QString Number(double x, char separator)
{
    return QText(core::TextOfDouble(x, separator));
}

bool HasCurves(const core::Waveform &w)
{
    return w.times.size() >= 2 && !w.volts.empty() && w.times.back() > w.times.front();
}

// Time in ms below a second, in s from there.
struct TimeUnit
{
    double scale;
    const char *name;
};
TimeUnit TimeUnitOf(const core::Waveform &w)
{
    return w.times.back() < 1 ? TimeUnit{1000, "ms"} : TimeUnit{1, "s"};
}

Range RangeOf(const std::vector<std::vector<float>> &curves)
{
    Range r{0, 0};
    for (const auto &curve : curves)
        for (const float v : curve)
            if (std::isfinite(v)) {
                r.low = std::min(r.low, double(v));
                r.high = std::max(r.high, double(v));
            }
    if (r.high - r.low <= 0)
        r.high = r.low + 1;
    r.high += 0.05 * r.span();
    return r;
}

// The curve through the plot, one point at most for the lowest and the highest value of each pixel column,
// so that a curve of many thousand samples draws as fast as one of a few hundred and keeps its peaks.
QPolygonF Thinned(const std::vector<float> &times, const std::vector<float> &values, const QRectF &plot,
                  const Range &t, const Range &v)
{
    QPolygonF points;
    const std::size_t n = std::min(times.size(), values.size());
    points.reserve(
        static_cast<qsizetype>(std::min<std::size_t>(n, 2 * static_cast<std::size_t>(plot.width()) + 4)));
    const double sx = plot.width() / t.span();
    const double sy = plot.height() / v.span();
    long column = std::numeric_limits<long>::min();
    double low = 0, high = 0, x = 0;
    const auto flush = [&] {
        if (column == std::numeric_limits<long>::min())
            return;
        points << QPointF(x, plot.bottom() - (low - v.low) * sy);
        if (high != low)
            points << QPointF(x, plot.bottom() - (high - v.low) * sy);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const double value = values[i];
        if (!std::isfinite(value))
            continue;
        const double px = plot.left() + (times[i] - t.low) * sx;
        const long c = std::lround(std::floor(px));
        if (c != column) {
            flush();
            column = c;
            low = high = value;
            x = px;
        } else {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    flush();
    return points;
}

std::size_t SampleAt(const core::Waveform &w, double seconds)
{
    const auto at = std::lower_bound(w.times.begin(), w.times.end(), float(seconds));
    if (at == w.times.end())
        return w.times.size() - 1;
    const auto i = static_cast<std::size_t>(at - w.times.begin());
    return i > 0 && seconds - w.times[i - 1] < w.times[i] - seconds ? i - 1 : i;
}

struct Frame
{
    QRectF plot;
    Range t, v, i;
    bool current = false;
};

Frame FrameOf(const QRectF &area, const core::Waveform &w, PlotView view, const QFontMetricsF &metrics)
{
    Frame f;
    f.current = view == PlotView::LastTwoPeriods && w.current.size() == w.times.size() && !w.current.empty();
    f.t = {w.times.front(), w.times.back()};
    f.v = RangeOf(w.volts);
    if (f.current)
        f.i = RangeOf({w.current});
    const double line = metrics.height();
    const double left = metrics.horizontalAdvance(QStringLiteral("−0000")) + line * 1.6;
    const double right = f.current ? metrics.horizontalAdvance(QStringLiteral("00,00")) + line * 1.6 : line;
    f.plot = area.adjusted(left, line * 2.6, -right, -line * 2.4);
    return f;
}

} // namespace

QString PlotReadout(const core::Waveform &w, PlotView view, double seconds)
{
    if (!HasCurves(w))
        return {};
    const char separator = DecimalSeparator();
    const std::size_t i = SampleAt(w, seconds);
    const TimeUnit unit = TimeUnitOf(w);
    QStringList parts{QStringLiteral("t = %1 %2")
                          .arg(QText(core::SupplyFigureText(w.times[i] * unit.scale, separator)),
                               QString::fromLatin1(unit.name))};
    for (std::size_t n = 0; n < w.volts.size(); ++n)
        if (i < w.volts[n].size())
            parts << QStringLiteral("U%1 = %2 V")
                         .arg(n + 1)
                         .arg(QText(core::SupplyFigureText(w.volts[n][i], separator)));
    if (view == PlotView::LastTwoPeriods && i < w.current.size())
        parts << QStringLiteral("I = %1 A").arg(QText(core::SupplyFigureText(w.current[i], separator)));
    return parts.join(QStringLiteral("   "));
}

void PaintPlot(QPainter &painter, const QRectF &area, const core::Waveform &w, PlotView view,
               std::optional<double> readoutSeconds)
{
    painter.save();
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double line = metrics.height();
    const QColor ink(0x20, 0x20, 0x20);
    if (!HasCurves(w)) {
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("Brak wykresu: nie ma wyników do pokazania"));
        painter.restore();
        return;
    }
    const char separator = DecimalSeparator();
    const Frame f = FrameOf(area, w, view, metrics);
    const TimeUnit unit = TimeUnitOf(w);
    const double thin = std::max(1.0, line / 14);

    // The grid and the axes' figures: time below, volts on the left, amperes on the right.
    const auto xOf = [&](double t) { return f.plot.left() + (t - f.t.low) / f.t.span() * f.plot.width(); };
    const auto yOf = [&](double v, const Range &r) {
        return f.plot.bottom() - (v - r.low) / r.span() * f.plot.height();
    };
    painter.setPen(QPen(QColor(0xDD, 0xDD, 0xDD), thin));
    const double tStep = NiceStep(f.t.span() * unit.scale, std::max(2, int(f.plot.width() / (line * 6))));
    const double vStep = NiceStep(f.v.span(), std::max(2, int(f.plot.height() / (line * 2.5))));
    std::vector<std::pair<double, QString>> tTicks, vTicks, iTicks;
    for (double k = std::ceil(f.t.low * unit.scale / tStep); k * tStep <= f.t.high * unit.scale * (1 + 1e-9);
         ++k)
        tTicks.emplace_back(xOf(k * tStep / unit.scale), Number(k * tStep, separator));
    for (double k = std::ceil(f.v.low / vStep); k * vStep <= f.v.high; ++k)
        vTicks.emplace_back(yOf(k * vStep, f.v), Number(k * vStep, separator));
    if (f.current) {
        const double iStep = NiceStep(f.i.span(), std::max(2, int(f.plot.height() / (line * 2.5))));
        for (double k = std::ceil(f.i.low / iStep); k * iStep <= f.i.high; ++k)
            iTicks.emplace_back(yOf(k * iStep, f.i), Number(k * iStep, separator));
    }
    for (const auto &[x, text] : tTicks)
        painter.drawLine(QPointF(x, f.plot.top()), QPointF(x, f.plot.bottom()));
    for (const auto &[y, text] : vTicks)
        painter.drawLine(QPointF(f.plot.left(), y), QPointF(f.plot.right(), y));
    painter.setPen(QPen(ink, thin));
    painter.drawRect(f.plot);
    for (const auto &[x, text] : tTicks)
        painter.drawText(QRectF(x - line * 4, f.plot.bottom() + line * 0.2, line * 8, line),
                         Qt::AlignHCenter | Qt::AlignTop, text);
    for (const auto &[y, text] : vTicks)
        painter.drawText(QRectF(f.plot.left() - line * 6.3, y - line / 2, line * 6, line),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    for (const auto &[y, text] : iTicks)
        painter.drawText(QRectF(f.plot.right() + line * 0.3, y - line / 2, line * 6, line),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.drawText(QRectF(f.plot.left(), f.plot.bottom() + line * 1.2, f.plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("t [%1]").arg(QString::fromLatin1(unit.name)));
    painter.drawText(QRectF(area.left(), f.plot.top() - line * 1.2, line * 4, line),
                     Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("U [V]"));
    if (f.current)
        painter.drawText(QRectF(area.right() - line * 4, f.plot.top() - line * 1.2, line * 4, line),
                         Qt::AlignRight | Qt::AlignBottom, QStringLiteral("I [A]"));

    // The curves, clipped to the plot, and their key above it.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setClipRect(f.plot.adjusted(-1, -1, 1, 1));
    const double pen = std::max(1.2, line / 9);
    for (std::size_t n = 0; n < w.volts.size(); ++n) {
        painter.setPen(QPen(QColor::fromRgb(nodeColours[n % nodeColours.size()]), pen));
        painter.drawPolyline(Thinned(w.times, w.volts[n], f.plot, f.t, f.v));
    }
    if (f.current) {
        painter.setPen(QPen(QColor::fromRgb(currentColour), pen));
        painter.drawPolyline(Thinned(w.times, w.current, f.plot, f.t, f.i));
    }
    painter.restore();
    double keyX = f.plot.left() + line * 2.5;
    const double keyY = f.plot.top() - line * 0.6;
    const auto key = [&](QRgb colour, const QString &text) {
        painter.setPen(QPen(QColor::fromRgb(colour), pen * 1.5));
        painter.drawLine(QPointF(keyX, keyY), QPointF(keyX + line * 1.2, keyY));
        painter.setPen(ink);
        painter.drawText(QPointF(keyX + line * 1.5, keyY + metrics.ascent() / 2 - metrics.descent() / 2),
                         text);
        keyX += line * 2.2 + metrics.horizontalAdvance(text);
    };
    for (std::size_t n = 0; n < w.volts.size(); ++n)
        key(nodeColours[n % nodeColours.size()], QStringLiteral("węzeł %1").arg(n + 1));
    if (f.current)
        key(currentColour, QStringLiteral("prąd prostownika"));

    // The readout: a line at the time, and the values there across the top.
    if (readoutSeconds && *readoutSeconds >= f.t.low && *readoutSeconds <= f.t.high) {
        const double x = xOf(w.times[SampleAt(w, *readoutSeconds)]);
        painter.setPen(QPen(QColor(0x60, 0x60, 0x60), thin, Qt::DashLine));
        painter.drawLine(QPointF(x, f.plot.top()), QPointF(x, f.plot.bottom()));
        painter.setPen(ink);
        painter.drawText(QRectF(area.left(), area.top(), area.width(), line),
                         Qt::AlignLeft | Qt::AlignVCenter, PlotReadout(w, view, *readoutSeconds));
    }
    painter.restore();
}

SupplyPlot::SupplyPlot(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void SupplyPlot::setWaveforms(const core::Waveform &fromSwitchOn, const core::Waveform &lastTwoPeriods)
{
    fromSwitchOn_ = fromSwitchOn;
    lastTwoPeriods_ = lastTwoPeriods;
    readoutSeconds_.reset();
    readout_.clear();
    update();
}

void SupplyPlot::clear()
{
    setWaveforms({}, {});
}

void SupplyPlot::setView(PlotView view)
{
    if (view == view_)
        return;
    view_ = view;
    readoutSeconds_.reset();
    readout_.clear();
    update();
}

const core::Waveform &SupplyPlot::shown() const
{
    return view_ == PlotView::FromSwitchOn ? fromSwitchOn_ : lastTwoPeriods_;
}

QSize SupplyPlot::sizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 40, line * 18};
}

QSize SupplyPlot::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 24, line * 12};
}

void SupplyPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintPlot(painter, QRectF(rect()).adjusted(4, 4, -4, -4), shown(), view_, readoutSeconds_);
}

void SupplyPlot::mouseMoveEvent(QMouseEvent *event)
{
    const core::Waveform &w = shown();
    if (!HasCurves(w))
        return;
    const Frame f = FrameOf(QRectF(rect()).adjusted(4, 4, -4, -4), w, view_, QFontMetricsF(font()));
    const double x = event->position().x();
    if (x < f.plot.left() || x > f.plot.right()) {
        leaveEvent(event);
        return;
    }
    readoutSeconds_ = f.t.low + (x - f.plot.left()) / f.plot.width() * f.t.span();
    readout_ = PlotReadout(w, view_, *readoutSeconds_);
    update();
}

void SupplyPlot::leaveEvent(QEvent *)
{
    if (!readoutSeconds_)
        return;
    readoutSeconds_.reset();
    readout_.clear();
    update();
}

} // namespace ui
