#pragma once

#include "core/numeric_text.h"
#include "ui/toolkit/window.h"

#include <cstddef>
#include <tuple>
#include <vector>

// Which box of a window holds which text of a core record, and which handlers write it back: one table per
// record, beside its window. A calculating handler copies the boxes into the record, runs the core on it and
// copies back the boxes it writes, in the order of the table:
//
//   const BoxTable<core::MainsTransformerTexts> trafosBoxes{
//       {"wynik", Field<&Texts::wynik>},          // read only
//       {"Text8", Field<&Texts::Text8>, Written}, // read, and written back
//       ...
//   };
//
//   auto texts = ReadTexts(*this, trafosBoxes);
//   core::CalculateMainsTransformer(texts, DecimalSeparator());
//   WriteTexts(*this, trafosBoxes, texts);
//
// Every written box gets its text back, also one whose statement failed and left it as it was.
namespace ui {

// The handlers that write a box back, one bit each. A window with one calculating handler uses Written.
using Writers = unsigned;
inline constexpr Writers ReadOnly = 0;
inline constexpr Writers Written = 1;

// The record's text for a box: a field of its own, or one member of a field that holds a control array.
template <class Record> using TextOf = core::Text &(*)(Record &);

// Field<&Texts::moc>: the field moc.
template <auto field, class Record> core::Text &Field(Record &record)
{
    return record.*field;
}

// Element<&Texts::Text2, 1>: the member of Text2 for the box Text2(1).
template <auto array, std::size_t index, class Record> core::Text &Element(Record &record)
{
    return std::get<index>(record.*array);
}

template <class Record> struct BoxField
{
    const char *box;     // the box's design name
    TextOf<Record> text; // its text in the record
    Writers writtenBy = ReadOnly;
};

template <class Record> using BoxTable = std::vector<BoxField<Record>>;

// The current texts of the table's boxes.
template <class Record> Record ReadTexts(const Window &window, const BoxTable<Record> &boxes)
{
    Record texts{};
    for (const BoxField<Record> &field : boxes)
        field.text(texts) = window.text(field.box);
    return texts;
}

// The texts of the boxes that the handler writes, in the table's order.
template <class Record>
void WriteTexts(Window &window, const BoxTable<Record> &boxes, Record &texts, Writers handler = Written)
{
    for (const BoxField<Record> &field : boxes) {
        if (field.writtenBy & handler)
            window.setText(field.box, field.text(texts));
    }
}

} // namespace ui
