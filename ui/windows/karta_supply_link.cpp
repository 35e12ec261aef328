#include "ui/windows/karta_supply_link.h"

#include "core/supply_from_sheet.h"
#include "core/winding_sheet_texts.h"
#include "ui/shared/decimal_separator.h"
#include "ui/shared/qt_text.h"
#include "ui/toolkit/window_registry.h"
#include "ui/windows/karta.h"
#include "ui/windows/karta_windings.h"
#include "ui/windows/zasilacz.h"

#include <QMenu>
#include <QTableView>

namespace ui {
namespace {

const QString entry = QStringLiteral("Zasilacz z tego uzwojenia…");

// The supply of the sheet's winding, handed over as texts; "Do karty" finds the winding again by its name.
void OpenSupply(const Karta &sheet, std::size_t winding)
{
    const core::Text name = core::WindingName(sheet.texts(), winding);
    SupplyOrigin origin{QText(name), [winding, name](const core::Text &current) {
                            auto *open = qobject_cast<Karta *>(LoadedWindow(KartaDesign().name));
                            return open && open->setWindingCurrent(winding, name, current);
                        }};
    ShowAnodeSupply(core::SupplyFromSheetWinding(sheet.texts(), sheet.sheet(), winding, DecimalSeparator()),
                    std::move(origin));
}

} // namespace

void AddSupplyEntry(Karta &sheet, QTableView &windings)
{
    windings.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&windings, &QWidget::customContextMenuRequested, &sheet, [&sheet, &windings](QPoint at) {
        const QModelIndex cell = windings.indexAt(at);
        const auto row = static_cast<std::size_t>(cell.row());
        if (!cell.isValid() || row >= sheet.texts().uzwojenia.size() ||
            sheet.texts().uzwojenia[row].role != core::WindingRole::Secondary)
            return;
        QMenu menu(&windings);
        menu.addAction(entry, &sheet, [&sheet, row] { OpenSupply(sheet, row); });
        menu.exec(windings.viewport()->mapToGlobal(at));
    });
}

bool Karta::setWindingCurrent(std::size_t winding, const core::Text &name, const core::Text &current)
{
    // The winding at its row, or wherever it was moved since.
    std::optional<std::size_t> row;
    for (std::size_t i = 0; i < texts_.uzwojenia.size(); ++i)
        if (core::WindingName(texts_, i) == name && (!row || i == winding))
            row = i;
    if (!row)
        return false;
    return windings_->setData(windings_->index(static_cast<int>(*row), WindingsModel::Current),
                              QText(current), Qt::EditRole);
}

} // namespace ui
