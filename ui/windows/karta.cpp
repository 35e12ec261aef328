#include "ui/windows/karta.h"

#include "core/laminations.h"
#include "core/winding_sheet_openings.h"
#include "core/winding_sheet_texts.h"
#include "ui/design/design_font.h"
#include "ui/design/twips.h"
#include "ui/shared/decimal_separator.h"
#include "ui/shared/file_dialogs.h"
#include "ui/shared/qt_text.h"
#include "ui/toolkit/window_registry.h"
#include "ui/windows/design_files.h"
#include "ui/windows/karta_cross_section.h"
#include "ui/windows/karta_pdf.h"
#include "ui/windows/karta_results.h"
#include "ui/windows/karta_supply_link.h"
#include "ui/windows/karta_windings.h"
#include "ui/windows/own_windows.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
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
#include <QScrollArea>
#include <QTableView>
#include <QTimer>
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

using core::SheetField;

// The summary's values, named as their lines of the clipboard text are.
constexpr std::array<const char *, core::SummaryNames.size()> summaryNames{
    "gruboscUzwojen", "miejsceWOknie", "zajetaGlebokosc", "wypelnienieMiedzia",
    "przekrojAB",     "masaMiedzi",    "stratyWMiedzi"};

// The widest text each column of the results is likely to show: a name, whole numbers, figures.
constexpr std::array<const char *, core::WindingColumns.size()> resultWidest{
    "Pierwotne 2/2", "00000",  "000,000", "0,000",  "0",      "0000",   "000", "00,00",
    "000,00",        "0000,0", "0000,0",  "0000,0", "0000,0", "0000,0", "00,0"};

// The results table shows at least this many windings without scrolling.
constexpr int ResultRowsShown = 5;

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

QPushButton *Button(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QGroupBox *Group(const char *name, const QString &title, QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

// The names of the windings, for the drawing's key.
QStringList WindingNames(const core::WindingSheetTexts &texts)
{
    QStringList names;
    for (std::size_t i = 0; i < texts.uzwojenia.size(); ++i)
        names << QText(core::WindingName(texts, i));
    return names;
}

// The list of laminations, with a red frame and its reason when the sheet names one it does not know.
class LaminationChoice : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void setProblem(const QString &problem)
    {
        if (problem == problem_)
            return;
        problem_ = problem;
        setToolTip(problem.isEmpty() ? QStringLiteral("Blachy EI z katalogu albo własne wymiary rdzenia")
                                     : problem);
        setAccessibleDescription(problem);
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QComboBox::paintEvent(event);
        if (problem_.isEmpty())
            return;
        QPainter painter(this);
        PaintProblemFrame(painter, rect());
    }

private:
    QString problem_{QStringLiteral("-")};
};

ReplaceSheetQuestion &ReplaceQuestion()
{
    static ReplaceSheetQuestion question;
    return question;
}

bool AskToReplace(QWidget &sheet)
{
    if (ReplaceQuestion())
        return ReplaceQuestion()(sheet);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Karta nawijania"),
                    QStringLiteral("Zastąpić bieżącą kartę danymi z kalkulatora?"),
                    QMessageBox::Yes | QMessageBox::No, &sheet);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Tak"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nie"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

Karta::Karta() : LaidOutWindow(KartaDesign())
{
    // Ours, not a design: it may be resized, minimised and maximised.
    setWindowFlags(::Qt::Window);

    // The groups in a scroll area, which the window's size on a small screen may need; the buttons below
    // it, always in view. The fields side by side above the windings, the drawing beside both; the results
    // across the window.
    QScrollArea *scroll = nullptr;
    QGridLayout *grid = scrolledGrid(scroll);
    grid->addWidget(buildCoreGroup(), 0, 0, ::Qt::AlignTop);
    grid->addWidget(buildMainsGroup(), 0, 1, ::Qt::AlignTop);
    grid->addWidget(buildDrawingGroup(), 0, 2, 2, 1);
    grid->addWidget(buildWindingsGroup(), 1, 0, 1, 2);
    grid->addWidget(buildResultsGroup(), 2, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(2, 2);

    auto *layout = new QVBoxLayout;
    layout->addWidget(scroll, 1);
    layout->addLayout(buildButtons());

    // The Tab key follows the layout: the fields, the windings and their buttons, the results, the buttons.
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        setTabOrder(tabOrder_[i - 1], tabOrder_[i]);

    // The design's size, within the screen; the scroll area lets it be smaller than the groups.
    setContents(layout, PixelRect(KartaDesign().place).size());
    AddOwnWindowEntries(*this, "karta");
    AcceptDesignDrops(*this);
}

CheckedField *Karta::addField(SheetField which, QWidget &group)
{
    const core::SheetFieldName &name = core::NameOf(which);
    auto *field = new CheckedField(&group);
    field->setObjectName(QText(name.name));
    field->setAccessibleName(QText(name.label));
    connect(field, &QLineEdit::textChanged, this, &Karta::recalculate);
    fields_[static_cast<std::size_t>(which)] = field;
    tabOrder_.push_back(field);
    return field;
}

QWidget *Karta::buildCoreGroup()
{
    auto *group = Group("rdzen", QStringLiteral("Rdzeń i karkas"), this);
    auto *form = new QFormLayout(group);

    auto *laminations = new LaminationChoice(group);
    laminations->setObjectName(QStringLiteral("blachy"));
    laminations->setAccessibleName(QStringLiteral("Blachy"));
    laminations->addItem(QText(core::OwnDimensions), QString());
    for (const core::Lamination &lamination : core::Laminations) {
        const char separator = DecimalSeparator();
        const auto mm = [separator](double x) { return QText(core::TextOfDouble(x, separator)); };
        // The list names a size by its tongue; its window and its source are the entry's tooltip.
        laminations->addItem(QStringLiteral("%1 (a = %2 mm)").arg(QText(lamination.name), mm(lamination.a)),
                             QText(lamination.name));
        laminations->setItemData(laminations->count() - 1,
                                 QStringLiteral("Okno %1 × %2 mm; %3")
                                     .arg(mm(lamination.W), mm(lamination.H), QText(lamination.source)),
                                 ::Qt::ToolTipRole);
    }
    laminations->setProblem({});
    laminations_ = laminations;
    connect(laminations, &QComboBox::activated, this, &Karta::chooseLamination);
    form->addRow(QStringLiteral("Blachy:"), laminations);
    tabOrder_.push_back(laminations);

    for (const SheetField which :
         {SheetField::S, SheetField::a, SheetField::b, SheetField::H, SheetField::W, SheetField::scianka,
          SheetField::izolacjaWarstw, SheetField::izolacjaUzwojen}) {
        CheckedField *field = addField(which, *group);
        form->addRow(QText(core::NameOf(which).label) + QLatin1Char(':'), field);
    }
    // The lamination's dimensions are its own: a hand on one of them makes them the user's again; the core
    // area asked for gives the stack on a lamination.
    for (const SheetField which : {SheetField::a, SheetField::H, SheetField::W})
        connect(fields_[static_cast<std::size_t>(which)], &QLineEdit::textEdited, this, [this] {
            if (laminations_->currentIndex() != 0) {
                laminations_->setCurrentIndex(0);
                recalculate();
            }
        });
    connect(fields_[static_cast<std::size_t>(SheetField::S)], &QLineEdit::textEdited, this, [this] {
        if (laminations_->currentIndex() != 0)
            chooseLamination();
    });
    return group;
}

QWidget *Karta::buildMainsGroup()
{
    auto *group = Group("siec", QStringLiteral("Sieć, temperatura i uzwojenia podane napięciem"), this);
    auto *form = new QFormLayout(group);
    for (const SheetField which :
         {SheetField::U1, SheetField::zwojowNaWolt, SheetField::procentWtorne, SheetField::temperatura}) {
        CheckedField *field = addField(which, *group);
        form->addRow(QText(core::NameOf(which).label) + QLatin1Char(':'), field);
    }
    fields_[static_cast<std::size_t>(SheetField::temperatura)]->setPlaceholderText(QStringLiteral("20"));
    auto *note = new QLabel(QStringLiteral("Uzwojenie wtórne bez liczby zwojów bierze je z napięcia, tak jak "
                                           "w kalkulatorze transformatora sieciowego. Opór miedzi liczy się "
                                           "w temperaturze uzwojeń (0–200 °C)."),
                            group);
    note->setWordWrap(true);
    form->addRow(note);
    return group;
}

QWidget *Karta::buildDrawingGroup()
{
    auto *group = Group("przekrojOkna", QStringLiteral("Przekrój okna, w skali"), this);
    crossSection_ = new CrossSection(group);
    crossSection_->setObjectName(QStringLiteral("przekroj"));
    crossSection_->setAccessibleName(QStringLiteral("Przekrój okna rdzenia z uzwojeniami"));
    (new QVBoxLayout(group))->addWidget(crossSection_);
    return group;
}

QWidget *Karta::buildWindingsGroup()
{
    // The windings, edited in place, with the buttons that add, remove and move them.
    auto *group = Group("uzwojeniaGrupa", QStringLiteral("Uzwojenia, od kolumny na zewnątrz"), this);
    windings_ = new WindingsModel(this);
    windingsView_ = new QTableView(group);
    windingsView_->setObjectName(QStringLiteral("uzwojenia"));
    windingsView_->setAccessibleName(QStringLiteral("Uzwojenia"));
    windingsView_->setModel(windings_);
    windingsView_->setItemDelegate(new WindingsDelegate(windingsView_));
    // Typing into a cell, F2, or a double click edits it: the first key opens the box and goes into it. A
    // click into the chosen cell does not, since Qt opens it a moment later and starts the box anew, which
    // loses what was typed meanwhile. The Tab key leaves the table for the next control.
    windingsView_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
    windingsView_->setSelectionMode(QAbstractItemView::SingleSelection);
    windingsView_->setTabKeyNavigation(false);
    windingsView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Room for three windings at least; the results below take what the window has to spare.
    const int rowHeight = windingsView_->fontMetrics().height() + 10;
    windingsView_->verticalHeader()->setDefaultSectionSize(rowHeight);
    windingsView_->setMinimumHeight(windingsView_->horizontalHeader()->sizeHint().height() + 3 * rowHeight +
                                    2 * windingsView_->frameWidth() +
                                    windingsView_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    AddSupplyEntry(*this, *windingsView_);
    auto *add = Button("dodaj", QStringLiteral("Dodaj"), group);
    auto *remove = Button("usun", QStringLiteral("Usuń"), group);
    auto *up = Button("wGore", QStringLiteral("W górę"), group);
    auto *down = Button("wDol", QStringLiteral("W dół"), group);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {add, remove, up, down})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(windingsView_, 1);
    layout->addLayout(buttons);
    tabOrder_.insert(tabOrder_.end(), {windingsView_, add, remove, up, down});

    connect(windings_, &WindingsModel::windingsChanged, this, &Karta::recalculate);
    // A name typed longer than its column widens it.
    connect(windings_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from) {
        if (from.column() == WindingsModel::Name)
            fitWindingsColumns();
    });
    const auto current = [this] { return windingsView_->currentIndex(); };
    const auto select = [this](int row, int column) {
        windingsView_->setCurrentIndex(windings_->index(row, std::max(column, 0)));
        windingsView_->setFocus();
    };
    connect(add, &QPushButton::clicked, this, [=, this] {
        const int row = windings_->addWinding(current().row());
        fitWindingsColumns();
        select(row, 0);
    });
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
    return group;
}

QWidget *Karta::buildResultsGroup()
{
    // The results, and beside them the summary, the sheet's remarks and the verdict.
    auto *group = Group("wynikiGrupa", QStringLiteral("Wyniki"), this);
    results_ = new ResultsModel(this);
    resultsView_ = new QTableView(group);
    resultsView_->setObjectName(QStringLiteral("wyniki"));
    resultsView_->setAccessibleName(QStringLiteral("Wyniki"));
    resultsView_->setModel(results_);
    resultsView_->setItemDelegate(new ResultsDelegate(resultsView_));
    resultsView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultsView_->setTabKeyNavigation(false);
    resultsView_->verticalHeader()->hide();
    // Columns as wide as their names or their widest likely figure, set once: a figure that changes does not
    // lay the table out again. Rows as high as a line of text; room for five of them at least.
    QHeaderView &header = *resultsView_->horizontalHeader();
    header.setSectionResizeMode(QHeaderView::Interactive);
    header.setStretchLastSection(true);
    for (int c = 0; c < ResultsModel::RemarksColumn; ++c) {
        const QString widest = QString::fromLatin1(resultWidest[static_cast<std::size_t>(c)]);
        resultsView_->setColumnWidth(c, std::max(header.sectionSizeHint(c),
                                                 resultsView_->fontMetrics().horizontalAdvance(widest) + 12));
    }
    const int rowHeight = resultsView_->fontMetrics().height() + 10;
    resultsView_->verticalHeader()->setDefaultSectionSize(rowHeight);
    resultsView_->setMinimumHeight(header.sizeHint().height() + ResultRowsShown * rowHeight +
                                   2 * resultsView_->frameWidth() +
                                   resultsView_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    auto *summaryForm = new QFormLayout;
    for (std::size_t i = 0; i < core::SummaryNames.size(); ++i) {
        auto *value = new QLabel(group);
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("00000,00")));
        value->setObjectName(QString::fromLatin1(summaryNames[i]));
        summaryForm->addRow(QText(core::SummaryNames[i]) + QLatin1Char(':'), value);
        summary_.push_back(value);
    }
    remarks_ = new QLabel(group);
    remarks_->setObjectName(QStringLiteral("uwagi"));
    remarks_->setWordWrap(true);
    verdict_ = new QLabel(group);
    verdict_->setObjectName(QStringLiteral("werdykt"));
    verdict_->setFont(QFontOf(fonts::bold975));
    verdict_->setWordWrap(true);
    verdict_->setAlignment(::Qt::AlignLeft | ::Qt::AlignVCenter);
    auto *words = new QVBoxLayout;
    words->addWidget(verdict_);
    words->addWidget(remarks_);
    words->addStretch();
    auto *summaryRow = new QHBoxLayout;
    summaryRow->addLayout(summaryForm);
    summaryRow->addSpacing(24);
    summaryRow->addLayout(words, 1);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(resultsView_, 1);
    layout->addLayout(summaryRow);
    tabOrder_.push_back(resultsView_);
    return group;
}

QLayout *Karta::buildButtons()
{
    auto *copy = Button("kopiuj", QStringLiteral("Kopiuj"), this);
    copy->setToolTip(QStringLiteral("Wyniki do schowka, do wklejenia w arkusz kalkulacyjny"));
    auto *pdf = Button("zapiszPdf", QStringLiteral("Zapisz PDF…"), this);
    connect(copy, &QPushButton::clicked, this, &Karta::copyToClipboard);
    connect(pdf, &QPushButton::clicked, this, &Karta::savePdf);
    auto *buttons = new QHBoxLayout;
    const auto [saveDesign, openDesign] = AddDesignButtons(*this, *buttons);
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(pdf);
    tabOrder_.insert(tabOrder_.end(), {saveDesign, openDesign, copy, pdf});
    return buttons;
}

void Karta::load()
{
    core::WindingSheetTexts texts = core::EmptyWindingSheet(DecimalSeparator());
    texts.uzwojenia = {{.name = "Pierwotne", .role = core::WindingRole::Primary},
                       {.name = "Wtórne", .role = core::WindingRole::Secondary}};
    fill(texts);
    fields_[static_cast<std::size_t>(SheetField::a)]->setFocus(::Qt::OtherFocusReason);
}

void Karta::fill(const core::WindingSheetTexts &texts)
{
    filling_ = true;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i])
            fields_[i]->setText(QText(texts.*core::SheetFieldNames[i].text));
    }
    // A lamination the catalogue does not know stays named, to be framed in red.
    int lamination = laminations_->findData(QText(texts.blachy));
    if (lamination < 0 && !QText(texts.blachy).trimmed().isEmpty()) {
        laminations_->addItem(QText(texts.blachy), QText(texts.blachy));
        lamination = laminations_->count() - 1;
    }
    laminations_->setCurrentIndex(std::max(lamination, 0));
    windings_->setWindings(texts.uzwojenia);
    filling_ = false;
    recalculate();
    windingsView_->resizeColumnsToContents();
    fitWindingsColumns();
    changed_ = false;
    // With no design file, what the sheet was filled with is nothing to lose; with one, it is a change.
    if (DesignFileName().isEmpty())
        markSaved();
}

void Karta::markSaved()
{
    saved_ = texts_;
    ShowDesignTitle(*this, unsaved());
}

void Karta::closeEvent(QCloseEvent *event)
{
    if (unsaved() && !MayCloseDesignWindow(*this)) {
        event->ignore();
        return;
    }
    LaidOutWindow::closeEvent(event);
    DesignWindowClosed(*this);
}

// A lamination chosen: its a, H and W, and the stack from S where S reads.
void Karta::chooseLamination()
{
    const core::WindingSheetTexts texts = core::WithLamination(readTexts(), DecimalSeparator());
    filling_ = true;
    for (const SheetField which : {SheetField::a, SheetField::b, SheetField::H, SheetField::W}) {
        const auto i = static_cast<std::size_t>(which);
        fields_[i]->setText(QText(texts.*core::SheetFieldNames[i].text));
    }
    filling_ = false;
    recalculate();
}

// Columns as wide as their texts, and those of a list as wide as the list that edits them.
void Karta::fitWindingsColumns()
{
    windingsView_->resizeColumnToContents(WindingsModel::Name);
    static const std::array<int, 3> listed{WindingsModel::Role, WindingsModel::Wire, WindingsModel::Strands};
    for (const int column : listed) {
        const int list = WindingsDelegate::listWidth(column, *windingsView_);
        if (windingsView_->columnWidth(column) < list)
            windingsView_->setColumnWidth(column, list);
    }
}

core::WindingSheetTexts Karta::readTexts() const
{
    core::WindingSheetTexts texts;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i])
            texts.*core::SheetFieldNames[i].text = fields_[i]->text().toStdString();
    }
    texts.blachy = laminations_->currentData().toString().toStdString();
    texts.uzwojenia = windings_->windings();
    return texts;
}

// Every edit: the sheet computed again from what stands in the window, and shown.
void Karta::recalculate()
{
    if (filling_)
        return;
    changed_ = true;
    const char separator = DecimalSeparator();
    texts_ = readTexts();
    sheet_ = core::CalculateWindingSheet(texts_, separator);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i])
            fields_[i]->setProblem(QText(sheet_.problems[i]));
    }
    static_cast<LaminationChoice *>(laminations_)
        ->setProblem(QText(sheet_.problems[static_cast<std::size_t>(SheetField::blachy)]));
    windings_->setProblems(sheet_);
    results_->show(texts_, sheet_, separator);
    showSummary(separator);
    crossSection_->setSheet(sheet_, WindingNames(texts_));
    ShowDesignTitle(*this, unsaved());
}

void Karta::showSummary(char decimalSeparator)
{
    const core::SummaryValues values = core::SummaryTexts(sheet_, decimalSeparator);
    for (std::size_t i = 0; i < summary_.size(); ++i) {
        summary_[i]->setText(values[i].empty() ? QStringLiteral("—") : QText(values[i]));
        summary_[i]->setAccessibleName(QText(core::SummaryNames[i]));
    }
    const QString remarks = QText(core::SheetRemarks(sheet_));
    remarks_->setText(remarks.isEmpty() ? QString() : QStringLiteral("Uwagi: ") + remarks);
    remarks_->setVisible(!remarks.isEmpty());
    const QString verdict =
        QText(core::VerdictText(texts_, sheet_, decimalSeparator, core::VerdictPlace::Screen));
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
    const QString title = QStringLiteral("Zapisz kartę nawijania");
    const QString file = AskFileToSave(this, title, QStringLiteral("karta_nawijania.pdf"),
                                       QStringLiteral("Dokument PDF (*.pdf)"), QStringLiteral("pdf"));
    if (file.isEmpty())
        return;
    const char separator = DecimalSeparator();
    const QString failure = WriteWholeFile(
        file, [&](QIODevice &device) { return WriteSheetPdf(device, texts_, sheet_, separator); });
    if (!failure.isEmpty())
        ShowWriteFailure(this, QStringLiteral("Karta nawijania"), file, failure);
}

void SetReplaceSheetQuestion(ReplaceSheetQuestion question)
{
    ReplaceQuestion() = std::move(question);
}

void ShowWindingSheet(const core::WindingSheetTexts &texts)
{
    auto *open = qobject_cast<Karta *>(LoadedWindow(KartaDesign().name));
    const bool replace = !open || !open->changedSinceFilled() || AskToReplace(*open);
    auto *sheet = qobject_cast<Karta *>(ShowWindow(KartaDesign().name));
    if (!sheet)
        return;
    if (replace)
        sheet->fill(texts);
    // To the front, active: once now, and once more when the calculator's key or click that asked for it
    // is done with, as some window managers give the focus back to the window that had it.
    sheet->raise();
    sheet->activateWindow();
    QTimer::singleShot(0, sheet, [sheet] {
        sheet->raise();
        sheet->activateWindow();
    });
}

} // namespace ui
