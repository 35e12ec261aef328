#pragma once

#include "core/anode_supply_texts.h"

#include <QString>
#include <QWidget>

class QPainter;

// The anode supply's circuit as a drawing: the winding with its figures, the rectifier, and each section of
// the filter with its series element, its capacitor to ground and its loads, the values as typed. The window
// shows it and the PDF prints it.
namespace ui {

struct SchematicValues
{
    core::AnodeSupplyTexts texts;
    QString rectifier; // the rectifier's name: "dioda krzemowa", the valve's name, "własna lampa"
};

void PaintSchematic(QPainter &painter, const QRectF &area, const SchematicValues &values);

class Schematic : public QWidget
{
    Q_OBJECT

public:
    explicit Schematic(QWidget *parent = nullptr);

    void setValues(const SchematicValues &values);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SchematicValues values_;
};

} // namespace ui
