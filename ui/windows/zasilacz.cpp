#include "ui/windows/zasilacz.h"

#include "core/rectifier_valves.h"
#include "ui/shared/decimal_separator.h"
#include "ui/shared/file_dialogs.h"
#include "ui/shared/qt_text.h"
#include "ui/toolkit/window_registry.h"
#include "ui/windows/design_files.h"
#include "ui/windows/zasilacz_filter.h"
#include "ui/windows/zasilacz_pdf.h"
#include "ui/windows/zasilacz_plot.h"
#include "ui/windows/zasilacz_results.h"
#include "ui/windows/zasilacz_runner.h"
#include "ui/windows/zasilacz_schematic.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace ui {

const WindowDesign &ZasilaczDesign()
{
    static const WindowDesign design{
        .name = "zasilacz",
        .caption = "Zasilacz anodowy",
        .place = {600, 600, 0, 0}, // the size follows the layout
        .icon = ":/icons/trafos.png",
    };
    return design;
}

namespace {

using Texts = core::AnodeSupplyTexts;
using core::RectifierChoice;
using core::RectifierCircuit;

struct FieldRow
{
    const char *name;  // the object name, for tests and automation
    const char *label; // the label beside it, also its accessible name
    core::Text Texts::*text;
};

// The fields in the order of core::SupplyField: the winding's, then the user's own valve.
constexpr std::array<FieldRow, core::SupplyFieldCount> fieldRows{{
    {"napiecie", "Napięcie bez obciążenia U [V]", &Texts::napiecie},
    {"oporUzwojenia", "Opór uzwojenia Rw [Ω]", &Texts::oporUzwojenia},
    {"oporPierwotnego", "Opór pierwotnego przeliczony Rp' [Ω]", &Texts::oporPierwotnego},
    {"rozproszenie", "Indukcyjność rozproszenia Ls [mH]", &Texts::rozproszenie},
    {"czestotliwosc", "Częstotliwość sieci f [Hz]", &Texts::czestotliwosc},
    {"kat", "Kąt włączenia [°]", &Texts::kat},
    {"spadek", "Spadek napięcia lampy V0 [V]", &Texts::spadek},
    {"przyPradzie", "Przy prądzie I0 [mA na anodę]", &Texts::przyPradzie},
}};
constexpr std::size_t windingFieldCount = 6;

// The circuits in the order of core::RectifierCircuit.
const std::array<QString, 3> circuitNames{QStringLiteral("jednopołówkowy"),
                                          QStringLiteral("dwupołówkowy z odczepem"),
                                          QStringLiteral("mostek Graetza")};

// The rectifier list's entries: silicon, the user's own valve, then the valves of the table by their row.
constexpr int siliconEntry = -2;
constexpr int ownValveEntry = -1;

QPushButton *Button(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

void EnableEntry(QComboBox &list, int entry, bool enabled, const QString &why)
{
    if (auto *model = qobject_cast<QStandardItemModel *>(list.model()))
        if (QStandardItem *item = model->item(entry)) {
            item->setEnabled(enabled);
            if (!why.isEmpty())
                item->setToolTip(enabled ? QString() : why);
        }
}

constexpr int busyDelayMs = 150; // a run this short shows no busy line, so that typing does not flicker it

} // namespace

Zasilacz::Zasilacz() : LaidOutWindow(ZasilaczDesign())
{
    // The winding and the rectifier, in two groups of fields.
    auto *windingBox = new QGroupBox(QStringLiteral("Uzwojenie"), this);
    windingBox->setObjectName(QStringLiteral("uzwojenie"));
    auto *rectifierBox = new QGroupBox(QStringLiteral("Prostownik"), this);
    rectifierBox->setObjectName(QStringLiteral("prostownikGrupa"));
    auto *windingForm = new QFormLayout(windingBox);
    auto *rectifierForm = new QFormLayout(rectifierBox);
    rectifierForm_ = rectifierForm;
    circuit_ = new QComboBox(rectifierBox);
    circuit_->setObjectName(QStringLiteral("uklad"));
    circuit_->setAccessibleName(QStringLiteral("Układ prostownika"));
    for (const QString &name : circuitNames)
        circuit_->addItem(name);
    rectifier_ = new QComboBox(rectifierBox);
    rectifier_->setObjectName(QStringLiteral("prostownik"));
    rectifier_->setAccessibleName(QStringLiteral("Prostownik"));
    rectifier_->addItem(QStringLiteral("dioda krzemowa"), siliconEntry);
    rectifier_->addItem(QStringLiteral("własna lampa"), ownValveEntry);
    const auto valves = core::RectifierValves();
    for (std::size_t i = 0; i < valves.size(); ++i) {
        rectifier_->addItem(QText(valves[i].name), static_cast<int>(i));
        rectifier_->setItemData(rectifier_->count() - 1, QStringLiteral("Dane: ") + QText(valves[i].source),
                                Qt::ToolTipRole);
    }
    rectifierForm->addRow(QStringLiteral("&Układ:"), circuit_);
    rectifierForm->addRow(QStringLiteral("&Prostownik:"), rectifier_);
    for (std::size_t i = 0; i < fieldRows.size(); ++i) {
        const FieldRow &row = fieldRows[i];
        const bool winding = i < windingFieldCount;
        auto *field = new CheckedField(winding ? windingBox : rectifierBox);
        field->setObjectName(QString::fromLatin1(row.name));
        field->setAccessibleName(QString::fromUtf8(row.label));
        auto *label = new QLabel(QString::fromUtf8(row.label) + QLatin1Char(':'), field->parentWidget());
        label->setBuddy(field);
        (winding ? windingForm : rectifierForm)->addRow(label, field);
        if (i == 0) {
            auto *hint = new QLabel(QStringLiteral("całe uzwojenie: 2×250 V z odczepem → 500"), windingBox);
            hint->setObjectName(QStringLiteral("napiecieWskazowka"));
            hint->setForegroundRole(QPalette::PlaceholderText);
            windingForm->addRow(QString(), hint);
            field->setAccessibleDescription(hint->text());
        }
        connect(field, &QLineEdit::textChanged, this, &Zasilacz::recalculate);
        fields_.push_back(field);
    }
    connect(circuit_, &QComboBox::currentIndexChanged, this, &Zasilacz::recalculate);
    connect(rectifier_, &QComboBox::currentIndexChanged, this, &Zasilacz::recalculate);

    // The schematic.
    auto *schematicBox = new QGroupBox(QStringLiteral("Schemat"), this);
    schematicBox->setObjectName(QStringLiteral("schematGrupa"));
    schematic_ = new Schematic(schematicBox);
    schematic_->setObjectName(QStringLiteral("schemat"));
    schematic_->setAccessibleName(QStringLiteral("Schemat zasilacza"));
    (new QVBoxLayout(schematicBox))->addWidget(schematic_);

    // The filter, edited in place: the first key or a double click opens a cell, so no keystroke is lost.
    auto *filterBox = new QGroupBox(QStringLiteral("Filtr, od prostownika na zewnątrz"), this);
    filterBox->setObjectName(QStringLiteral("filtrGrupa"));
    filter_ = new FilterModel(this);
    filterView_ = new QTableView(filterBox);
    filterView_->setObjectName(QStringLiteral("filtr"));
    filterView_->setAccessibleName(QStringLiteral("Filtr"));
    filterView_->setModel(filter_);
    filterView_->setItemDelegate(new FilterDelegate(filterView_));
    filterView_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    filterView_->setSelectionMode(QAbstractItemView::SingleSelection);
    filterView_->setTabKeyNavigation(false);
    filterView_->verticalHeader()->setDefaultSectionSize(filterView_->fontMetrics().height() + 10);
    filterView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    filterView_->horizontalHeader()->setSectionResizeMode(FilterModel::ElementColumn,
                                                          QHeaderView::ResizeToContents);
    filterView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    filterView_->setFixedHeight(filterView_->horizontalHeader()->sizeHint().height() +
                                static_cast<int>(core::MaxFilterSections) *
                                    filterView_->verticalHeader()->defaultSectionSize() +
                                2 * filterView_->frameWidth());
    addSection_ = Button("dodajSekcje", QStringLiteral("Dodaj sekcję"), filterBox);
    removeSection_ = Button("usunSekcje", QStringLiteral("Usuń sekcję"), filterBox);
    auto *filterButtons = new QVBoxLayout;
    filterButtons->addWidget(addSection_);
    filterButtons->addWidget(removeSection_);
    filterButtons->addStretch();
    auto *filterLayout = new QHBoxLayout(filterBox);
    filterLayout->addWidget(filterView_, 1);
    filterLayout->addLayout(filterButtons);
    connect(filter_, &FilterModel::filterChanged, this, &Zasilacz::recalculate);
    const auto select = [this](int row) {
        filterView_->setCurrentIndex(filter_->index(row, 0));
        filterView_->setFocus();
    };
    connect(addSection_, &QPushButton::clicked, this, [=, this] {
        if (const int row = filter_->addSection(filterView_->currentIndex().row()); row >= 0)
            select(row);
    });
    connect(removeSection_, &QPushButton::clicked, this, [=, this] {
        const QModelIndex current = filterView_->currentIndex();
        const int row = current.isValid() ? current.row() : filter_->rowCount() - 1;
        if (filter_->rowCount() <= 1)
            return;
        filter_->removeSection(row);
        select(std::min(row, filter_->rowCount() - 1));
    });

    // The plot, in either view.
    auto *plotBox = new QGroupBox(QStringLiteral("Wykres"), this);
    plotBox->setObjectName(QStringLiteral("wykresGrupa"));
    plot_ = new SupplyPlot(plotBox);
    plot_->setObjectName(QStringLiteral("wykres"));
    plot_->setAccessibleName(QStringLiteral("Wykres napięć węzłów"));
    fromSwitchOn_ = new QRadioButton(QStringLiteral("Od &włączenia"), plotBox);
    fromSwitchOn_->setObjectName(QStringLiteral("odWlaczenia"));
    fromSwitchOn_->setChecked(true);
    lastPeriods_ = new QRadioButton(QStringLiteral("&Dwa ostatnie okresy z prądem prostownika"), plotBox);
    lastPeriods_->setObjectName(QStringLiteral("ostatnieOkresy"));
    auto *views = new QButtonGroup(plotBox);
    views->addButton(fromSwitchOn_);
    views->addButton(lastPeriods_);
    connect(lastPeriods_, &QRadioButton::toggled, this,
            [this](bool last) { plot_->setView(last ? PlotView::LastTwoPeriods : PlotView::FromSwitchOn); });
    auto *viewRow = new QHBoxLayout;
    viewRow->addWidget(fromSwitchOn_);
    viewRow->addWidget(lastPeriods_);
    viewRow->addStretch();
    auto *plotLayout = new QVBoxLayout(plotBox);
    plotLayout->addLayout(viewRow);
    plotLayout->addWidget(plot_, 1);

    // The figures and the warnings.
    auto *resultsBox = new QGroupBox(QStringLiteral("Wyniki"), this);
    resultsBox->setObjectName(QStringLiteral("wynikiGrupa"));
    results_ = new SupplyResultsModel(this);
    auto *resultsView = new QTableView(resultsBox);
    resultsView->setObjectName(QStringLiteral("wyniki"));
    resultsView->setAccessibleName(QStringLiteral("Wyniki"));
    resultsView->setModel(results_);
    resultsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultsView->setTabKeyNavigation(false);
    resultsView->verticalHeader()->hide();
    resultsView->verticalHeader()->setDefaultSectionSize(resultsView->fontMetrics().height() + 6);
    resultsView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    resultsView->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Interactive);
    resultsView->setColumnWidth(
        1, resultsView->fontMetrics().horizontalAdvance(QStringLiteral("nie ustalił się")) + 16);
    resultsView->setMinimumWidth(resultsView->fontMetrics().horizontalAdvance(
                                     QStringLiteral("Prąd skuteczny połowy uzwojenia [A]0000,0000")) +
                                 40);
    warnings_ = new QLabel(resultsBox);
    warnings_->setObjectName(QStringLiteral("ostrzezenia"));
    warnings_->setWordWrap(true);
    warnings_->setTextFormat(Qt::PlainText);
    QPalette warningInk = warnings_->palette();
    warningInk.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
    warnings_->setPalette(warningInk);
    auto *resultsLayout = new QVBoxLayout(resultsBox);
    resultsLayout->addWidget(resultsView, 1);
    resultsLayout->addWidget(warnings_);

    // The busy line and the buttons.
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("stan"));
    status_->setMinimumWidth(status_->fontMetrics().horizontalAdvance(QStringLiteral("Obliczanie… (000 s)")));
    toSheet_ = Button("doKarty", QStringLiteral("Do karty"), this);
    toSheet_->setToolTip(
        QStringLiteral("Wpisuje prąd skuteczny uzwojenia do jego wiersza w karcie nawijania"));
    toSheet_->hide();
    copy_ = Button("kopiuj", QStringLiteral("Kopiuj"), this);
    copy_->setToolTip(QStringLiteral("Wyniki do schowka, do wklejenia w arkusz kalkulacyjny"));
    pdf_ = Button("zapiszPdf", QStringLiteral("Zapisz PDF…"), this);
    connect(toSheet_, &QPushButton::clicked, this, &Zasilacz::writeToSheet);
    connect(copy_, &QPushButton::clicked, this, &Zasilacz::copyToClipboard);
    connect(pdf_, &QPushButton::clicked, this, &Zasilacz::savePdf);

    // The fields on the left of the schematic, the filter across, then the figures beside the plot.
    auto *fieldsColumn = new QVBoxLayout;
    fieldsColumn->addWidget(windingBox);
    fieldsColumn->addWidget(rectifierBox);
    fieldsColumn->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    const auto [saveDesign, openDesign] = AddDesignButtons(*this, *bottom);
    bottom->addWidget(toSheet_);
    bottom->addWidget(copy_);
    bottom->addWidget(pdf_);
    // The groups in a scroll area, which a small screen may need; the buttons below it, always in view.
    QScrollArea *scroll = nullptr;
    QGridLayout *grid = scrolledGrid(scroll);
    grid->addLayout(fieldsColumn, 0, 0);
    grid->addWidget(schematicBox, 0, 1);
    grid->addWidget(filterBox, 1, 0, 1, 2);
    grid->addWidget(resultsBox, 2, 0);
    grid->addWidget(plotBox, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(2, 2);
    auto *layout = new QVBoxLayout;
    layout->addWidget(scroll, 1);
    layout->addLayout(bottom);

    // The Tab key follows the layout.
    std::vector<QWidget *> order(fields_.begin(), fields_.begin() + windingFieldCount);
    order.insert(order.end(), {circuit_, rectifier_, fields_[6], fields_[7], filterView_, addSection_,
                               removeSection_, resultsView, fromSwitchOn_, lastPeriods_, plot_, saveDesign,
                               openDesign, toSheet_, copy_, pdf_});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The simulation's runner, and the busy line of a long run.
    runner_ = new SupplyRunner(this);
    connect(runner_, &SupplyRunner::finished, this, &Zasilacz::showFigures);
    connect(runner_, &SupplyRunner::busyChanged, this, &Zasilacz::showBusy);
    busyTimer_ = new QTimer(this);
    busyTimer_->setInterval(busyDelayMs);
    connect(busyTimer_, &QTimer::timeout, this, [this] {
        const qint64 seconds = (QDateTime::currentMSecsSinceEpoch() - busySince_) / 1000;
        showStatus(seconds < 1 ? QStringLiteral("Obliczanie…")
                               : QStringLiteral("Obliczanie… (%1 s)").arg(seconds),
                   false);
        busyTimer_->setInterval(500);
    });

    // As large as the groups ask for, within the screen; the scroll area lets it be smaller.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    setContents(layout,
                scroll->widget()->sizeHint().grownBy(QMargins(
                    margin, margin, margin, margin + layout->spacing() + bottom->sizeHint().height())));
    AcceptDesignDrops(*this);
}

Zasilacz::~Zasilacz()
{
    // The runner's worker is cancelled and waited for before the window's parts go.
    delete runner_;
}

void Zasilacz::load()
{
    fill(core::ExampleSupply(DecimalSeparator()));
    fields_.front()->setFocus(Qt::OtherFocusReason);
}

bool Zasilacz::computing() const
{
    return runner_->busy();
}

void Zasilacz::fill(const core::AnodeSupplyTexts &texts, SupplyOrigin origin)
{
    filling_ = true;
    for (std::size_t i = 0; i < fieldRows.size(); ++i)
        fields_[i]->setText(QText(texts.*fieldRows[i].text));
    circuit_->setCurrentIndex(static_cast<int>(texts.uklad));
    int entry = siliconEntry;
    if (texts.prostownik == RectifierChoice::OwnValve)
        entry = ownValveEntry;
    else if (texts.prostownik == RectifierChoice::TableValve)
        entry = texts.valveRow;
    rectifier_->setCurrentIndex(std::max(0, rectifier_->findData(entry)));
    filter_->setSections(texts.filtr);
    origin_ = std::move(origin);
    toSheet_->setVisible(static_cast<bool>(origin_.toSheet));
    toSheet_->setToolTip(
        origin_.windingName.isEmpty()
            ? QString()
            : QStringLiteral("Wpisuje prąd skuteczny uzwojenia do wiersza „%1” karty nawijania")
                  .arg(origin_.windingName));
    filling_ = false;
    recalculate();
    // With no design file, what the supply was filled with is nothing to lose; with one, it is a change.
    if (DesignFileName().isEmpty())
        markSaved();
}

void Zasilacz::markSaved()
{
    saved_ = texts_;
    ShowDesignTitle(*this, unsaved());
}

void Zasilacz::closeEvent(QCloseEvent *event)
{
    if (unsaved() && !MayCloseDesignWindow(*this)) {
        event->ignore();
        return;
    }
    LaidOutWindow::closeEvent(event);
    DesignWindowClosed(*this);
}

core::AnodeSupplyTexts Zasilacz::readTexts() const
{
    core::AnodeSupplyTexts texts;
    for (std::size_t i = 0; i < fieldRows.size(); ++i)
        texts.*fieldRows[i].text = fields_[i]->text().toStdString();
    texts.uklad = static_cast<RectifierCircuit>(std::max(0, circuit_->currentIndex()));
    const int entry = rectifier_->currentData().toInt();
    texts.prostownik = entry == siliconEntry    ? RectifierChoice::SiliconDiode
                       : entry == ownValveEntry ? RectifierChoice::OwnValve
                                                : RectifierChoice::TableValve;
    texts.valveRow = std::max(entry, 0);
    texts.filtr = filter_->sections();
    return texts;
}

// Valves work in the half-wave and centre-tapped circuits only: the lists offer what goes together, and the
// user's own valve shows its two fields.
void Zasilacz::showRectifierChoices()
{
    const bool valve = texts_.prostownik != RectifierChoice::SiliconDiode;
    const bool bridge = texts_.uklad == RectifierCircuit::Bridge;
    EnableEntry(*circuit_, static_cast<int>(RectifierCircuit::Bridge), !valve,
                QStringLiteral("Lampa prostownicza pracuje tylko w układzie jednopołówkowym lub z odczepem"));
    for (int i = 1; i < rectifier_->count(); ++i)
        EnableEntry(*rectifier_, i, !bridge, QStringLiteral("Mostek Graetza jest tylko z diod krzemowych"));
    const bool own = texts_.prostownik == RectifierChoice::OwnValve;
    for (std::size_t i = windingFieldCount; i < fields_.size(); ++i)
        rectifierForm_->setRowVisible(fields_[i], own);
}

QString Zasilacz::rectifierName() const
{
    return rectifier_->currentText();
}

// Every edit: the supply read from what stands in the window; a supply that can be computed goes to the
// runner, and one that cannot empties the figures at once.
void Zasilacz::recalculate()
{
    if (filling_)
        return;
    const char separator = DecimalSeparator();
    texts_ = readTexts();
    ShowDesignTitle(*this, unsaved());
    showRectifierChoices();
    const core::ReadSupply read = core::ReadAnodeSupply(texts_, separator);
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setProblem(QText(read.fieldProblems[i]));
    filter_->setProblems(read.cellProblems);
    schematic_->setValues({texts_, rectifierName()});
    addSection_->setEnabled(filter_->rowCount() < static_cast<int>(core::MaxFilterSections));
    removeSection_->setEnabled(filter_->rowCount() > 1);
    circuitProblem_ = QText(read.circuitProblem);
    if (read.supply) {
        runner_->run(*read.supply);
        return;
    }
    runner_->abandon();
    core::AnodeSupplyFigures none;
    none.failure = read.circuitProblem.empty()
                       ? "Brak wyników: popraw pola w czerwonej ramce (ich podpowiedzi mówią dlaczego)."
                       : core::Text();
    showFigures(none);
}

void Zasilacz::showFigures(const core::AnodeSupplyFigures &figures)
{
    const char separator = DecimalSeparator();
    figures_ = figures;
    results_->show(SupplyFigureLines(figures_, texts_.uklad, separator));
    QStringList warnings = SupplyWarningLines(figures_, separator);
    if (!circuitProblem_.isEmpty())
        warnings.prepend(circuitProblem_);
    warnings_->setText(warnings.join(QLatin1Char('\n')));
    warnings_->setAccessibleName(warnings.isEmpty()
                                     ? QStringLiteral("Ostrzeżenia: brak")
                                     : QStringLiteral("Ostrzeżenia: ") + warnings.join(QLatin1Char(' ')));
    if (figures_.computed)
        plot_->setWaveforms(figures_.fromSwitchOn, figures_.lastTwoPeriods);
    else
        plot_->clear();
    if (!computing())
        showBusy(false);
}

void Zasilacz::showBusy(bool busy)
{
    const bool shown = figures_.computed;
    copy_->setEnabled(shown && !busy);
    pdf_->setEnabled(!busy);
    toSheet_->setEnabled(shown && !busy);
    if (busy) {
        if (!busyTimer_->isActive()) {
            busySince_ = QDateTime::currentMSecsSinceEpoch();
            busyTimer_->setInterval(busyDelayMs);
            busyTimer_->start();
        }
        return;
    }
    busyTimer_->stop();
    showStatus(QString(), false);
}

void Zasilacz::showStatus(const QString &text, bool warning)
{
    QPalette palette = status_->palette();
    palette.setColor(QPalette::WindowText,
                     warning ? QColor(0xB0, 0x00, 0x00) : this->palette().color(QPalette::WindowText));
    status_->setPalette(palette);
    status_->setText(text);
    status_->setAccessibleName(text.isEmpty() ? QStringLiteral("Stan") : QStringLiteral("Stan: ") + text);
}

void Zasilacz::copyToClipboard()
{
    if (!figures_.computed)
        return;
    QGuiApplication::clipboard()->setText(QText(core::SupplyClipboardText(figures_, DecimalSeparator())));
    showStatus(QStringLiteral("Skopiowano wyniki do schowka."), false);
}

void Zasilacz::savePdf()
{
    const QString title = QStringLiteral("Zapisz zasilacz anodowy");
    const QString file = AskFileToSave(this, title, QStringLiteral("zasilacz_anodowy.pdf"),
                                       QStringLiteral("Dokument PDF (*.pdf)"), QStringLiteral("pdf"));
    if (file.isEmpty())
        return;
    const char separator = DecimalSeparator();
    SupplyPrintout printout;
    for (std::size_t i = 0; i < fieldRows.size(); ++i)
        if (i < windingFieldCount || texts_.prostownik == RectifierChoice::OwnValve)
            printout.fields.emplace_back(QString::fromUtf8(fieldRows[i].label), fields_[i]->text());
    printout.fields.emplace_back(QStringLiteral("Układ"), circuit_->currentText());
    printout.fields.emplace_back(QStringLiteral("Prostownik"), rectifierName());
    for (int c = 0; c < filter_->columnCount(); ++c)
        printout.filterHeaders << filter_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    for (int r = 0; r < filter_->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < filter_->columnCount(); ++c)
            row << filter_->index(r, c).data().toString();
        printout.filter.push_back(row);
    }
    printout.schematic = {texts_, rectifierName()};
    if (figures_.computed) {
        printout.fromSwitchOn = figures_.fromSwitchOn;
        printout.lastTwoPeriods = figures_.lastTwoPeriods;
    }
    printout.figures = SupplyFigureLines(figures_, texts_.uklad, separator);
    printout.warnings = warnings_->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString failure =
        WriteWholeFile(file, [&](QIODevice &device) { return PrintSupply(device, printout); });
    if (!failure.isEmpty())
        ShowWriteFailure(this, title, file, failure);
}

void Zasilacz::writeToSheet()
{
    if (!origin_.toSheet || !figures_.computed)
        return;
    const core::Text current = core::SupplyFigureText(figures_.windingRmsAmps, DecimalSeparator());
    if (origin_.toSheet(current))
        showStatus(QStringLiteral("Wpisano %1 A do karty nawijania (uzwojenie „%2”).")
                       .arg(QText(current), origin_.windingName),
                   false);
    else
        showStatus(
            QStringLiteral("Karta nawijania nie ma już uzwojenia „%1”: otwórz zasilacz z karty jeszcze raz.")
                .arg(origin_.windingName),
            true);
}

void ShowAnodeSupply(const core::AnodeSupplyTexts &texts, SupplyOrigin origin)
{
    if (auto *supply = qobject_cast<Zasilacz *>(ShowWindow(ZasilaczDesign().name)))
        supply->fill(texts, std::move(origin));
}

} // namespace ui
