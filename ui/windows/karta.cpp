#include "ui/windows/karta.h"

#include "core/winding_sheet_openings.h"
#include "core/winding_sheet_texts.h"
#include "ui/design/design_font.h"
#include "ui/shared/decimal_separator.h"
#include "ui/toolkit/window_registry.h"
#include "ui/windows/karta_cross_section.h"
#include "ui/windows/karta_pdf.h"
#include "ui/windows/karta_results.h"
#include "ui/windows/karta_supply_link.h"
#include "ui/windows/karta_windings.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include <array>

namespace ui {

// The window's own values: no controls in twips, only its name, caption and first place and size.
const WindowDesign &KartaDesign()
{
    static const WindowDesign design{
        .name = "karta",
        .caption = "Karta nawijania",
        .place = {900, 900, 16800, 12600},
    };
    return design;
}

namespace {

using Texts = core::WindingSheetTexts;

struct FieldRow
{
    const char *name;  // the object name, for tests and automation
    const char *label; // the label beside it, also its accessible name
    core::Text Texts::*text;
};

// The fields in the order of core::SheetField: the core and the bobbin, then the mains.
constexpr std::array<FieldRow, core::SheetFieldCount> fieldRows{{
    {"a", "Szerokość kolumny a [cm]", &Texts::a},
    {"b", "Grubość pakietu b [cm]", &Texts::b},
    {"H", "Wysokość okna H [cm]", &Texts::H},
    {"W", "Szerokość okna W [cm]", &Texts::W},
    {"scianka", "Ścianka karkasu [mm]", &Texts::scianka},
    {"izolacjaWarstw", "Izolacja między warstwami [mm]", &Texts::izolacjaWarstw},
    {"izolacjaUzwojen", "Izolacja między uzwojeniami [mm]", &Texts::izolacjaUzwojen},
    {"U1", "Napięcie sieci U1 [V]", &Texts::U1},
    {"zwojowNaWolt", "Zwojów na wolt", &Texts::zwojowNaWolt},
    {"procentWtorne", "Dodano zwojów na wtórnym [%]", &Texts::procentWtorne},
}};
constexpr std::size_t coreFieldCount = 7;

// The summary's values, named as their lines of the clipboard text are.
constexpr std::array<const char *, core::SummaryNames.size()> summaryNames{
    "gruboscUzwojen", "miejsceWOknie", "wypelnienieOkna", "masaMiedzi", "stratyWMiedzi"};

// The widest text each column of the results is likely to show: a name, whole numbers, figures.
constexpr std::array<const char *, core::WindingColumns.size()> resultWidest{
    "Pierwotne 2/2", "00000",  "000,000", "0,000",  "0",      "0000",   "000", "00,00",
    "000,00",        "0000,0", "0000,0",  "0000,0", "0000,0", "0000,0", "00,0"};

QColor VerdictColour(core::Verdict verdict)
{
    switch (verdict) {
    case core::Verdict::Fits:
        return QColor(0x1B, 0x6E, 0x1B);
    case core::Verdict::FitsTightly:
        return QColor(0xA0, 0x5A, 0x00);
    case core::Verdict::TooDeep:
    case core::Verdict::TooLong:
        return QColor(0xC0, 0x00, 0x00);
    default:
        return QColor(0x00, 0x00, 0x00);
    }
}

QString QText(const core::Text &text)
{
    return QString::fromStdString(text);
}

QString QText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPushButton *Button(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// The names of the windings, for the drawing's key.
QStringList WindingNames(const Texts &texts)
{
    QStringList names;
    for (std::size_t i = 0; i < texts.uzwojenia.size(); ++i)
        names << QText(core::WindingName(texts, i));
    return names;
}

} // namespace

Karta::Karta() : Window(KartaDesign())
{
    // Ours, not a design: it may be resized, minimised and maximised.
    setWindowFlags(::Qt::Window);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    // The core and the bobbin, and the mains, in two groups of fields.
    auto *coreBox = new QGroupBox(QStringLiteral("Rdzeń i karkas"), this);
    coreBox->setObjectName(QStringLiteral("rdzen"));
    auto *mainsBox = new QGroupBox(QStringLiteral("Sieć i uzwojenia podane napięciem"), this);
    mainsBox->setObjectName(QStringLiteral("siec"));
    auto *coreForm = new QFormLayout(coreBox);
    auto *mainsForm = new QFormLayout(mainsBox);
    for (std::size_t i = 0; i < fieldRows.size(); ++i) {
        const FieldRow &row = fieldRows[i];
        auto *field = new CheckedField(i < coreFieldCount ? coreBox : mainsBox);
        field->setObjectName(QString::fromLatin1(row.name));
        field->setAccessibleName(QString::fromUtf8(row.label));
        (i < coreFieldCount ? coreForm : mainsForm)
            ->addRow(QString::fromUtf8(row.label) + QLatin1Char(':'), field);
        connect(field, &QLineEdit::textChanged, this, &Karta::recalculate);
        fields_.push_back(field);
    }
    auto *mainsNote =
        new QLabel(QStringLiteral("Uzwojenie wtórne bez liczby zwojów bierze je z napięcia, tak jak "
                                  "w kalkulatorze transformatora sieciowego."),
                   mainsBox);
    mainsNote->setWordWrap(true);
    mainsForm->addRow(mainsNote);

    auto *drawingBox = new QGroupBox(QStringLiteral("Przekrój okna, w skali"), this);
    drawingBox->setObjectName(QStringLiteral("przekrojOkna"));
    crossSection_ = new CrossSection(drawingBox);
    crossSection_->setObjectName(QStringLiteral("przekroj"));
    crossSection_->setAccessibleName(QStringLiteral("Przekrój okna rdzenia z uzwojeniami"));
    (new QVBoxLayout(drawingBox))->addWidget(crossSection_);

    // The windings, edited in place, with the buttons that add, remove and move them.
    auto *windingsBox = new QGroupBox(QStringLiteral("Uzwojenia, od kolumny na zewnątrz"), this);
    windingsBox->setObjectName(QStringLiteral("uzwojeniaGrupa"));
    windings_ = new WindingsModel(this);
    windingsView_ = new QTableView(windingsBox);
    windingsView_->setObjectName(QStringLiteral("uzwojenia"));
    windingsView_->setAccessibleName(QStringLiteral("Uzwojenia"));
    windingsView_->setModel(windings_);
    windingsView_->setItemDelegate(new WindingsDelegate(windingsView_));
    // Typing into a cell, F2, or a double click edits it; the Tab key leaves the table for the next control.
    windingsView_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    windingsView_->setSelectionMode(QAbstractItemView::SingleSelection);
    windingsView_->setTabKeyNavigation(false);
    windingsView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    AddSupplyEntry(*this, *windingsView_);
    auto *add = Button("dodaj", QStringLiteral("Dodaj"), windingsBox);
    auto *remove = Button("usun", QStringLiteral("Usuń"), windingsBox);
    auto *up = Button("wGore", QStringLiteral("W górę"), windingsBox);
    auto *down = Button("wDol", QStringLiteral("W dół"), windingsBox);
    auto *windingButtons = new QHBoxLayout;
    for (QPushButton *button : {add, remove, up, down})
        windingButtons->addWidget(button);
    windingButtons->addStretch();
    auto *windingsLayout = new QVBoxLayout(windingsBox);
    windingsLayout->addWidget(windingsView_, 1);
    windingsLayout->addLayout(windingButtons);
    connect(windings_, &WindingsModel::windingsChanged, this, &Karta::recalculate);
    const auto current = [this] { return windingsView_->currentIndex(); };
    const auto select = [this](int row, int column) {
        windingsView_->setCurrentIndex(windings_->index(row, std::max(column, 0)));
        windingsView_->setFocus();
    };
    connect(add, &QPushButton::clicked, this,
            [=, this] { select(windings_->addWinding(current().row()), 0); });
    connect(remove, &QPushButton::clicked, this, [=, this] {
        const int row = current().row();
        windings_->removeWinding(row);
        if (windings_->rowCount() > 0)
            select(std::min(row, windings_->rowCount() - 1), current().column());
    });
    connect(up, &QPushButton::clicked, this,
            [=, this] { select(windings_->moveWinding(current().row(), -1), current().column()); });
    connect(down, &QPushButton::clicked, this,
            [=, this] { select(windings_->moveWinding(current().row(), +1), current().column()); });

    // The results, the summary and the verdict.
    auto *resultsBox = new QGroupBox(QStringLiteral("Wyniki"), this);
    resultsBox->setObjectName(QStringLiteral("wynikiGrupa"));
    results_ = new ResultsModel(this);
    auto *resultsView = new QTableView(resultsBox);
    resultsView->setObjectName(QStringLiteral("wyniki"));
    resultsView->setAccessibleName(QStringLiteral("Wyniki"));
    resultsView->setModel(results_);
    resultsView->setItemDelegate(new ResultsDelegate(resultsView));
    resultsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultsView->setTabKeyNavigation(false);
    resultsView->verticalHeader()->hide();
    // Columns as wide as their names or their widest likely figure, set once: a figure that changes does not
    // lay the table out again. Rows as high as a line of text.
    resultsView->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    resultsView->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < ResultsModel::RemarksColumn; ++c) {
        const QString widest = QString::fromLatin1(resultWidest[static_cast<std::size_t>(c)]);
        resultsView->setColumnWidth(c, std::max(resultsView->horizontalHeader()->sectionSizeHint(c),
                                                resultsView->fontMetrics().horizontalAdvance(widest) + 12));
    }
    for (QTableView *view : {windingsView_, resultsView})
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 10);
    auto *summaryForm = new QFormLayout;
    for (std::size_t i = 0; i < core::SummaryNames.size(); ++i) {
        auto *value = new QLabel(resultsBox);
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("00000,00")));
        value->setObjectName(QString::fromLatin1(summaryNames[i]));
        summaryForm->addRow(QText(core::SummaryNames[i]) + QLatin1Char(':'), value);
        summary_.push_back(value);
    }
    verdict_ = new QLabel(resultsBox);
    verdict_->setObjectName(QStringLiteral("werdykt"));
    verdict_->setFont(QFontOf(fonts::bold975));
    verdict_->setWordWrap(true);
    verdict_->setAlignment(::Qt::AlignLeft | ::Qt::AlignVCenter);
    auto *summaryRow = new QHBoxLayout;
    summaryRow->addLayout(summaryForm);
    summaryRow->addSpacing(24);
    summaryRow->addWidget(verdict_, 1);
    auto *resultsLayout = new QVBoxLayout(resultsBox);
    resultsLayout->addWidget(resultsView, 1);
    resultsLayout->addLayout(summaryRow);

    auto *copy = Button("kopiuj", QStringLiteral("Kopiuj"), this);
    copy->setToolTip(QStringLiteral("Wyniki do schowka, do wklejenia w arkusz kalkulacyjny"));
    auto *pdf = Button("zapiszPdf", QStringLiteral("Zapisz PDF…"), this);
    connect(copy, &QPushButton::clicked, this, &Karta::copyToClipboard);
    connect(pdf, &QPushButton::clicked, this, &Karta::savePdf);

    // The fields side by side above the windings, the drawing beside both; the results across the window.
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(copy);
    bottom->addWidget(pdf);
    auto *layout = new QGridLayout(this);
    layout->addWidget(coreBox, 0, 0, ::Qt::AlignTop);
    layout->addWidget(mainsBox, 0, 1, ::Qt::AlignTop);
    layout->addWidget(drawingBox, 0, 2, 2, 1);
    layout->addWidget(windingsBox, 1, 0, 1, 2);
    layout->addWidget(resultsBox, 2, 0, 1, 3);
    layout->addLayout(bottom, 3, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(1, 1);
    layout->setRowStretch(2, 1);

    // The Tab key follows the layout: the fields, the windings and their buttons, the results, the buttons.
    std::vector<QWidget *> order(fields_.begin(), fields_.end());
    order.insert(order.end(), {windingsView_, add, remove, up, down, resultsView, copy, pdf});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    adoptLaidOutControls();

    // The first size is the design's, within the screen's free area where that is smaller.
    if (const QScreen *screen = this->screen()) {
        const QSize area = screen->availableGeometry().size() * 9 / 10;
        resize(std::max(std::min(width(), area.width()), minimumSizeHint().width()),
               std::max(std::min(height(), area.height()), minimumSizeHint().height()));
    }
}

void Karta::load()
{
    core::WindingSheetTexts texts = core::EmptyWindingSheet(DecimalSeparator());
    texts.uzwojenia = {{.name = "Pierwotne", .role = core::WindingRole::Primary},
                       {.name = "Wtórne", .role = core::WindingRole::Secondary}};
    fill(texts);
    fields_.front()->setFocus(::Qt::OtherFocusReason);
}

void Karta::fill(const core::WindingSheetTexts &texts)
{
    filling_ = true;
    for (std::size_t i = 0; i < fieldRows.size(); ++i)
        fields_[i]->setText(QText(texts.*fieldRows[i].text));
    windings_->setWindings(texts.uzwojenia);
    filling_ = false;
    recalculate();
    windingsView_->resizeColumnsToContents();
}

core::WindingSheetTexts Karta::readTexts() const
{
    core::WindingSheetTexts texts;
    for (std::size_t i = 0; i < fieldRows.size(); ++i)
        texts.*fieldRows[i].text = fields_[i]->text().toStdString();
    texts.uzwojenia = windings_->windings();
    return texts;
}

// Every edit: the sheet computed again from what stands in the window, and shown.
void Karta::recalculate()
{
    if (filling_)
        return;
    const char separator = DecimalSeparator();
    texts_ = readTexts();
    sheet_ = core::CalculateWindingSheet(texts_, separator);
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setProblem(QText(sheet_.problems[i]));
    windings_->setProblems(sheet_);
    results_->show(texts_, sheet_, separator);
    showSummary(separator);
    crossSection_->setSheet(sheet_, WindingNames(texts_));
}

void Karta::showSummary(char decimalSeparator)
{
    const core::SummaryValues values = core::SummaryTexts(sheet_, decimalSeparator);
    for (std::size_t i = 0; i < summary_.size(); ++i) {
        summary_[i]->setText(values[i].empty() ? QStringLiteral("—") : QText(values[i]));
        summary_[i]->setAccessibleName(QText(core::SummaryNames[i]));
    }
    QString verdict = QText(core::VerdictText(texts_, sheet_, decimalSeparator));
    if (verdict.isEmpty())
        verdict =
            QStringLiteral("Brak wyniku: popraw pola w czerwonej ramce (ich podpowiedzi mówią dlaczego).");
    verdict_->setText(verdict);
    verdict_->setAccessibleName(QStringLiteral("Ocena: ") + verdict);
    if (verdict_->palette().color(QPalette::WindowText) != VerdictColour(sheet_.verdict)) {
        QPalette palette = verdict_->palette();
        palette.setColor(QPalette::WindowText, VerdictColour(sheet_.verdict));
        verdict_->setPalette(palette);
    }
    crossSection_->setAccessibleDescription(verdict);
}

void Karta::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(QText(core::ClipboardText(texts_, sheet_, DecimalSeparator())));
}

void Karta::savePdf()
{
    QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz kartę nawijania"),
                                                QDir::home().filePath(QStringLiteral("karta_nawijania.pdf")),
                                                QStringLiteral("Dokument PDF (*.pdf)"));
    if (file.isEmpty())
        return;
    if (!file.endsWith(QStringLiteral(".pdf"), ::Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");

    const char separator = DecimalSeparator();
    SheetPrintout printout;
    for (std::size_t i = 0; i < fieldRows.size(); ++i)
        printout.fields.emplace_back(QString::fromUtf8(fieldRows[i].label), fields_[i]->text());
    for (int c = 0; c < windings_->columnCount(); ++c)
        printout.windingHeaders << windings_->headerData(c, ::Qt::Horizontal, ::Qt::DisplayRole).toString();
    printout.windingTextColumns = {WindingsModel::Name, WindingsModel::Role, WindingsModel::Wire,
                                   WindingsModel::Strands};
    for (int r = 0; r < windings_->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < windings_->columnCount(); ++c)
            row << windings_->index(r, c).data().toString();
        printout.windings.push_back(row);
    }
    for (const std::string_view column : core::WindingColumns)
        printout.resultHeaders << QText(column);
    for (std::size_t i = 0; i < sheet_.windings.size(); ++i) {
        QStringList row;
        for (const core::Text &cell : core::WindingRowTexts(texts_, sheet_, i, separator))
            row << QText(cell);
        printout.results.push_back(row);
        if (const core::Text remarks = core::WindingRemarks(sheet_, i); !remarks.empty())
            printout.remarks << QText(core::WindingName(texts_, i)) + QStringLiteral(": ") + QText(remarks);
    }
    const core::SummaryValues values = core::SummaryTexts(sheet_, separator);
    for (std::size_t i = 0; i < values.size(); ++i)
        printout.summary.emplace_back(QText(core::SummaryNames[i]),
                                      values[i].empty() ? QStringLiteral("—") : QText(values[i]));
    printout.verdict = verdict_->text();
    printout.sheet = sheet_;
    printout.names = WindingNames(texts_);
    if (!WriteSheetPdf(file, printout))
        QMessageBox::warning(
            this, QStringLiteral("Karta nawijania"),
            QStringLiteral("Nie udało się zapisać pliku „%1”. Sprawdź, czy folder istnieje i czy "
                           "wolno w nim zapisywać.")
                .arg(QDir::toNativeSeparators(file)));
}

void ShowWindingSheet(const core::WindingSheetTexts &texts)
{
    if (auto *sheet = qobject_cast<Karta *>(ShowWindow(KartaDesign().name)))
        sheet->fill(texts);
}

} // namespace ui
