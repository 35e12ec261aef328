#pragma once

class QTableView;

// The winding sheet's way to the anode supply: each secondary's row of the windings table offers
// "Zasilacz z tego uzwojenia…" in its context menu, which opens the supply with the winding's open voltage,
// its resistance and the primary's resistance referred to it; the supply's "Do karty" writes the winding's
// RMS current back into that row.
namespace ui {

class Karta;

void AddSupplyEntry(Karta &sheet, QTableView &windings);

} // namespace ui
