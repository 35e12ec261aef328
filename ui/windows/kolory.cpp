#include "ui/windows/kolory.h"

#include "core/resistor_code.h"
#include "ui/design/design_font.h"
#include "ui/shared/checked_field.h"
#include "ui/shared/decimal_separator.h"
#include "ui/shared/qt_text.h"
#include "ui/windows/own_windows.h"
#include "ui/windows/resistor_drawing.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace ui {

using core::BandCount;

const WindowDesign &KoloryDesign()
{
    static const WindowDesign design{
        .name = "kolory",
        .caption = "Kod barwny opornika",
        .place = {7200, 1560, 0, 0}, // beside the readers; the size follows the layout
        .icon = ":/icons/oporniki.png",
        .focus = "wartosc",
    };
    return design;
}

namespace {

// A label that shows a result: its text, and what a screen reader says of it, the result's title then the
// result ("E6: 4,7 kΩ (0 %)").
QLabel *ResultLabel(QWidget &window, const char *name)
{
    auto *label = new QLabel(&window);
    label->setObjectName(QString::fromLatin1(name));
    // An empty result keeps its line, which holds the tallest result: a font that lacks "Ω" or "±" draws
    // them from a taller one.
    const QFontMetrics metrics = label->fontMetrics();
    label->setMinimumHeight(
        std::max(metrics.height(), metrics.boundingRect(QStringLiteral("0,0100 Ω (±0,10 %) µ")).height()));
    return label;
}

void ShowResult(QLabel &label, const QString &title, const QString &result)
{
    label.setText(result);
    label.setAccessibleName(result.isEmpty() ? title : title + QStringLiteral(": ") + result);
}

QLabel *Heading(QWidget &window, const QString &text)
{
    auto *heading = new QLabel(text, &window);
    heading->setFont(QFontOf(fonts::bold825));
    heading->setContentsMargins(0, heading->fontMetrics().height() / 2, 0, 0);
    return heading;
}

QString CodeTitle(BandCount count)
{
    return count == BandCount::Four ? QStringLiteral("Cztery paski") : QStringLiteral("Pięć pasków");
}

// A result as wide as those of the series get, so that the window keeps its width while the user types.
const QString WidestSeriesResult = QStringLiteral("0,000 MΩ (−00,0 %)");

// The message's colour: a hint while nothing is typed, a warning once something is wrong.
constexpr QRgb WarningColour = 0xA00000;

} // namespace

Kolory::Kolory() : LaidOutWindow(KoloryDesign())
{
    const char separator = DecimalSeparator();
    auto *grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setHorizontalSpacing(12);

    // What the user gives: the resistance and the tolerance of each code.
    auto *valueCaption = new QLabel(QStringLiteral("&Opór:"), this);
    value_ = new CheckedField(this);
    value_->setObjectName(QStringLiteral("wartosc"));
    value_->setAccessibleName(QStringLiteral("Opór"));
    value_->setPlaceholderText(QText("np. 4K7, " + core::WithUnit({47, 2}, separator) + ", 470"));
    valueCaption->setBuddy(value_);
    int row = 0;
    grid->addWidget(valueCaption, row, 0);
    grid->addWidget(value_, row++, 1, 1, 3);
    fourBandTolerance_ = addToleranceChoice(*grid, row, BandCount::Four);
    fiveBandTolerance_ = addToleranceChoice(*grid, row, BandCount::Five);

    message_ = ResultLabel(*this, "komunikat");
    message_->setWordWrap(true);
    message_->setMinimumHeight(2 * message_->fontMetrics().lineSpacing());
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(message_, row++, 0, 1, 4);

    // The value written back.
    grid->addWidget(new QLabel(QStringLiteral("Zapis:"), this), row, 0);
    withUnit_ = ResultLabel(*this, "zapis");
    grid->addWidget(withUnit_, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Kod literowy:"), this), row, 2);
    letterCode_ = ResultLabel(*this, "kod");
    grid->addWidget(letterCode_, row++, 3);

    // The nearest values, E6 to E24 on the left, E48 to E192 on the right.
    grid->addWidget(Heading(*this, QStringLiteral("Najbliższe wartości szeregów (IEC 60063)")), row++, 0, 1,
                    4);
    const int half = static_cast<int>(core::EverySeries.size()) / 2;
    for (std::size_t i = 0; i < core::EverySeries.size(); ++i) {
        const int index = static_cast<int>(i);
        const QString name = QText(core::SeriesName(core::EverySeries[i]));
        series_[i] = ResultLabel(*this, qPrintable(name));
        series_[i]->setMinimumWidth(series_[i]->fontMetrics().horizontalAdvance(WidestSeriesResult));
        const int column = index < half ? 0 : 2;
        grid->addWidget(new QLabel(name, this), row + index % half, column);
        grid->addWidget(series_[i], row + index % half, column + 1);
    }
    row += half;

    // The codes of four and five bands.
    fourBands_ = addCodeView(*grid, row, BandCount::Four);
    fiveBands_ = addCodeView(*grid, row, BandCount::Five);

    copy_ = new QPushButton(QStringLiteral("&Kopiuj"), this);
    copy_->setObjectName(QStringLiteral("kopiuj"));
    copy_->setAccessibleDescription(QStringLiteral("Kopiuje wyniki do schowka"));
    grid->setRowStretch(row++, 1);
    grid->addWidget(copy_, row, 3, Qt::AlignRight);

    setContents(grid);
    connect(value_, &QLineEdit::textChanged, this, &Kolory::showResults);
    connect(fourBandTolerance_, &QComboBox::currentIndexChanged, this, &Kolory::showResults);
    connect(fiveBandTolerance_, &QComboBox::currentIndexChanged, this, &Kolory::showResults);
    connect(copy_, &QPushButton::clicked, this, &Kolory::copyResults);
    AddOwnWindowEntries(*this, "kolory");
    showResults();
}

QComboBox *Kolory::addToleranceChoice(QGridLayout &grid, int &row, BandCount count)
{
    const bool four = count == BandCount::Four;
    auto *caption = new QLabel(
        four ? QStringLiteral("Tolerancja (&4 paski):") : QStringLiteral("Tolerancja (&5 pasków):"), this);
    auto *choice = new QComboBox(this);
    choice->setObjectName(four ? QStringLiteral("tolerancja4") : QStringLiteral("tolerancja5"));
    choice->setAccessibleName(four ? QStringLiteral("Tolerancja, cztery paski")
                                   : QStringLiteral("Tolerancja, pięć pasków"));
    const char separator = DecimalSeparator();
    for (core::BandColour colour : core::ToleranceColours(count))
        choice->addItem(QText(core::ToleranceChoiceLabel(colour, separator)), static_cast<int>(colour));
    choice->setCurrentIndex(choice->findData(static_cast<int>(core::DefaultTolerance(count))));
    caption->setBuddy(choice);
    grid.addWidget(caption, row, 0);
    grid.addWidget(choice, row++, 1);
    return choice;
}

Kolory::CodeView Kolory::addCodeView(QGridLayout &grid, int &row, BandCount count)
{
    const bool four = count == BandCount::Four;
    const QString title = CodeTitle(count);
    grid.addWidget(
        Heading(*this, title + (four ? QStringLiteral(" (dwie cyfry)") : QStringLiteral(" (trzy cyfry)"))),
        row++, 0, 1, 4);
    CodeView view{count, new ResistorDrawing(this), ResultLabel(*this, four ? "paski4" : "paski5"),
                  ResultLabel(*this, four ? "zaokraglenie4" : "zaokraglenie5")};
    view.drawing->setObjectName(four ? QStringLiteral("rysunek4") : QStringLiteral("rysunek5"));
    view.drawing->setAccessibleName(QStringLiteral("Rysunek: ") + title.toLower());
    QSizePolicy keepsItsPlace = view.drawing->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    view.drawing->setSizePolicy(keepsItsPlace);
    view.words->setWordWrap(true);
    grid.addWidget(view.drawing, row++, 0, 1, 4, Qt::AlignLeft);
    grid.addWidget(view.words, row++, 0, 1, 4);
    grid.addWidget(view.rounding, row++, 0, 1, 4);
    return view;
}

core::ResistorCodeInput Kolory::input() const
{
    return {value_->text().toStdString(),
            static_cast<core::BandColour>(fourBandTolerance_->currentData().toInt()),
            static_cast<core::BandColour>(fiveBandTolerance_->currentData().toInt())};
}

void Kolory::showResults()
{
    const char separator = DecimalSeparator();
    const core::ResistorCodeResult result = core::ResistorCodeOf(input(), separator);

    // While nothing is typed the message is a hint; once something is, a problem frames the field too.
    const QString problem = QText(result.problem);
    const bool typed = !value_->text().trimmed().isEmpty();
    ShowResult(*message_, QStringLiteral("Komunikat"), problem);
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText,
                     typed ? QColor(WarningColour) : this->palette().color(QPalette::WindowText));
    message_->setPalette(palette);
    value_->setProblem(typed ? problem : QString());
    value_->setAccessibleDescription(problem); // the hint too, while nothing is typed

    ShowResult(*withUnit_, QStringLiteral("Zapis"), QText(result.withUnit));
    ShowResult(*letterCode_, QStringLiteral("Kod literowy"), QText(result.letterCode));
    for (std::size_t i = 0; i < series_.size(); ++i)
        ShowResult(*series_[i], QText(core::SeriesName(core::EverySeries[i])), QText(result.series[i]));
    showCode(fourBands_, result.fourBands);
    showCode(fiveBands_, result.fiveBands);
    copy_->setEnabled(problem.isEmpty());
}

void Kolory::showCode(const CodeView &view, const core::BandCodeResult &code)
{
    const QString words = QText(code.words);
    // The bands before the tolerance band: the digits and the multiplier.
    view.drawing->setBands(code.bands, static_cast<int>(view.count) - 1);
    view.drawing->setVisible(!code.bands.empty());
    view.drawing->setAccessibleDescription(words);
    view.drawing->setToolTip(words);
    ShowResult(*view.words, CodeTitle(view.count), words);
    ShowResult(*view.rounding, CodeTitle(view.count) + QStringLiteral(", zaokrąglenie"),
               QText(code.rounding));
}

void Kolory::copyResults()
{
    const core::Text text = core::ResultsAsText(core::ResistorCodeOf(input(), DecimalSeparator()));
    if (text.empty())
        return;
    QGuiApplication::clipboard()->setText(QText(text));
    ShowResult(*message_, QStringLiteral("Komunikat"), QStringLiteral("Skopiowano wyniki do schowka."));
    message_->setPalette(palette());
}

} // namespace ui
