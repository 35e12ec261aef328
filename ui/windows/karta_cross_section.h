#pragma once

#include "core/winding_sheet.h"

#include <QStringList>
#include <QWidget>

class QPainter;

// The cross-section of the core's window, to scale: the EI lamination with its tongue between the two
// windows, the bobbin, each winding as a band of its build in its own colour, and the free room; below it a
// key of the windings' names. The window shows it and the PDF prints it.
namespace ui {

// Draws the sheet's cross-section into the area; what the sheet does not know is left out, and where the
// core is unknown the drawing says so.
void PaintCrossSection(QPainter &painter, const QRectF &area, const core::WindingSheet &sheet,
                       const QStringList &names);

class CrossSection : public QWidget
{
    Q_OBJECT

public:
    explicit CrossSection(QWidget *parent = nullptr);

    void setSheet(const core::WindingSheet &sheet, const QStringList &names);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    core::WindingSheet sheet_;
    QStringList names_;
};

} // namespace ui
