#pragma once

#include "core/anode_supply_texts.h"
#include "core/winding_sheet.h"
#include "core/winding_sheet_texts.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>

// A design kept in a file ".trafo": the winding sheet, and the anode supply when there is one, as JSON that a
// person can read.
//
//   {
//     "format": "transformatory-projekt", "version": 1, "separator": ",",
//     "karta": { "a": "3,2", …, "uzwojenia": [ { "nazwa": "Pierwotne", "rodzaj": "pierwotne",
//                "zwoje": "1092", "napiecie": "", "prad": "", "srednica": "", "drut": 0, "zyly": 0 }, … ] },
//     "zasilacz": { "napiecie": "700", …, "uklad": "dwupołówkowy", "prostownik": "lampa z tabeli",
//                   "lampa": { "nazwa": "5U4GB", "V0 [V]": 44, "I0 [A]": 0.225, … },
//                   "filtr": [ { "Element": "kondensator", "C [µF]": "32", … }, … ] }
//   }
//
// The fields are keyed by the windows' object names and hold their texts as typed; "separator" is the
// decimal separator they were typed with. The wire row ("drut", 0: the sheet chooses) and the strands
// ("zyly", 0: the sheet chooses) are numbers. A valve from the table is kept whole, its name with its
// figures (SI units; V0 and I0 0 where the table does not know them, a limit null), so that the design opens
// the same where the table differs.
//
// Nothing in a file is trusted: a file that is too big, is not JSON, is another program's, is of a newer
// version, is cut short, or has a field of the wrong type or a choice out of range is refused with a Polish
// reason. A typed field that reads but lies out of range is taken as it is: the window frames it in red, as
// it does typed input. A file that is read is written back the same.
namespace project {

inline constexpr const char *FileSuffix = "trafo";
inline constexpr qsizetype MaxFileBytes = 1024 * 1024; // 1 MB: a design of 64 windings takes some 20 kB
inline constexpr std::size_t MaxWindings = 64;
inline constexpr int FormatVersion = 1;

// A rectifier valve as a design keeps it: the name it had in the table and its figures.
struct StoredValve
{
    core::Text name;
    core::ValveRectifier data;

    friend bool operator==(const StoredValve &, const StoredValve &);
};

struct SupplyDesign
{
    // The texts as typed. The file keeps no table row: a design read has valveRow 0, and the valve, when the
    // rectifier is a valve of the table, in `valve`.
    core::AnodeSupplyTexts texts;
    std::optional<StoredValve> valve; // given exactly when texts.prostownik is TableValve

    friend bool operator==(const SupplyDesign &, const SupplyDesign &) = default;
};

struct Design
{
    core::WindingSheetTexts sheet;
    std::optional<SupplyDesign> supply;

    friend bool operator==(const Design &, const Design &) = default;
};

// The file's bytes, indented, with the texts as they stand: typed with decimalSeparator.
QByteArray WriteDesign(const Design &design, char decimalSeparator);

// A design read, or the reason in Polish why it could not be ("plik jest pusty").
struct DesignReading
{
    std::optional<Design> design;
    QString problem;
};

// Reads a design; a number typed with the file's separator comes with decimalSeparator instead ("3,2" read
// under '.' gives "3.2"), every other text as it stands.
DesignReading ReadDesign(const QByteArray &bytes, char decimalSeparator);

// Reads the file, refusing one of more than MaxFileBytes before reading it. The problem names the file:
// "Nie można otworzyć projektu „/home/jan/zasilacz.trafo”: plik jest pusty."
DesignReading ReadDesignFile(const QString &fileName, char decimalSeparator);

// A text with its number's separator changed: "3,2" with ',' to '.' gives "3.2". Only a number as a field
// takes it (blanks at its ends, a sign, digits and one separator); any other text stays as it is.
core::Text WithSeparator(const core::Text &text, char from, char to);

} // namespace project
