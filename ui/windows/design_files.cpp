#include "ui/windows/design_files.h"

#include "core/rectifier_valves.h"
#include "core/winding_sheet_openings.h"
#include "project/design_file.h"
#include "project/recent_designs.h"
#include "ui/shared/decimal_separator.h"
#include "ui/shared/file_dialogs.h"
#include "ui/toolkit/window_registry.h"
#include "ui/windows/karta.h"
#include "ui/windows/zasilacz.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

namespace ui {
namespace {

QString &FileName()
{
    static QString file;
    return file;
}

// The part of the design whose window is not open: as the file opened last had it.
project::Design &Kept()
{
    static project::Design design;
    return design;
}

Karta *OpenSheet()
{
    return qobject_cast<Karta *>(LoadedWindow(KartaDesign().name));
}

Zasilacz *OpenSupply()
{
    return qobject_cast<Zasilacz *>(LoadedWindow(ZasilaczDesign().name));
}

QString ShownName()
{
    return FileName().isEmpty() ? QStringLiteral("nowy projekt") : QFileInfo(FileName()).fileName();
}

void ShowTitles()
{
    if (Karta *sheet = OpenSheet())
        ShowDesignTitle(*sheet, sheet->unsaved());
    if (Zasilacz *supply = OpenSupply())
        ShowDesignTitle(*supply, supply->unsaved());
}

// The design as the windows hold it.
project::Design CurrentDesign()
{
    project::Design design = Kept();
    const char separator = DecimalSeparator();
    if (const Karta *sheet = OpenSheet())
        design.sheet = sheet->texts();
    else if (FileName().isEmpty())
        design.sheet = core::EmptyWindingSheet(separator);
    if (const Zasilacz *supply = OpenSupply()) {
        project::SupplyDesign kept{supply->texts(), std::nullopt};
        kept.texts.valveRow = 0;
        if (kept.texts.prostownik == core::RectifierChoice::TableValve) {
            const auto valves = core::RectifierValves();
            const auto row = static_cast<std::size_t>(supply->texts().valveRow);
            if (row < valves.size())
                kept.valve = project::StoredValve{core::Text(valves[row].name), valves[row].data};
            else
                kept.texts.prostownik = core::RectifierChoice::OwnValve;
        }
        design.supply = kept;
    }
    return design;
}

// The supply's texts for its window: a valve of the table by its row where the table has it as the design
// kept it; else the user's own valve of the design's drop and current, which the user is told.
core::AnodeSupplyTexts SupplyTexts(const project::SupplyDesign &kept, QWidget *parent)
{
    core::AnodeSupplyTexts texts = kept.texts;
    if (texts.prostownik != core::RectifierChoice::TableValve || !kept.valve)
        return texts;
    const auto valves = core::RectifierValves();
    for (std::size_t row = 0; row < valves.size(); ++row) {
        if (project::StoredValve{core::Text(valves[row].name), valves[row].data} == *kept.valve) {
            texts.valveRow = static_cast<int>(row);
            return texts;
        }
    }
    const char separator = DecimalSeparator();
    texts.prostownik = core::RectifierChoice::OwnValve;
    texts.spadek =
        kept.valve->data.dropVolts > 0 ? core::TextOfDouble(kept.valve->data.dropVolts, separator) : "";
    texts.przyPradzie = kept.valve->data.atCurrentAmps > 0
                            ? core::TextOfDouble(kept.valve->data.atCurrentAmps * 1000, separator)
                            : "";
    DesignFiles().showMessage(
        parent, QStringLiteral("Otwórz projekt"),
        QStringLiteral("Lampy „%1” z projektu nie ma w tabeli tego programu w tej samej postaci: zasilacz "
                       "liczy ją jako własną lampę o spadku i prądzie z projektu, bez granic z katalogu.")
            .arg(QString::fromStdString(kept.valve->name)));
    return texts;
}

bool Unsaved(const Window &window)
{
    if (const auto *sheet = qobject_cast<const Karta *>(&window))
        return sheet->unsaved();
    if (const auto *supply = qobject_cast<const Zasilacz *>(&window))
        return supply->unsaved();
    return false;
}

void MarkSaved(Window &window)
{
    if (auto *sheet = qobject_cast<Karta *>(&window))
        sheet->markSaved();
    else if (auto *supply = qobject_cast<Zasilacz *>(&window))
        supply->markSaved();
}

void MarkAllSaved()
{
    if (Karta *sheet = OpenSheet())
        sheet->markSaved();
    if (Zasilacz *supply = OpenSupply())
        supply->markSaved();
}

bool WriteDesign(const QString &fileName, QWidget *parent)
{
    const QByteArray bytes = project::WriteDesign(CurrentDesign(), DecimalSeparator());
    const QString failure =
        WriteWholeFile(fileName, [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); });
    if (!failure.isEmpty()) {
        DesignFiles().showMessage(parent, QStringLiteral("Zapisz projekt"),
                                  WriteFailureText(fileName, failure));
        return false;
    }
    FileName() = fileName;
    project::RememberDesign(fileName);
    MarkAllSaved();
    ShowTitles();
    return true;
}

// The windows' question: save the changes of the design's file?
SaveAnswer AskToSave(QWidget *parent)
{
    return DesignFiles().askToSave(parent,
                                   QStringLiteral("Zapisać zmiany w projekcie „%1”?").arg(ShownName()));
}

// Whether the answer lets the window's changes go (saved or not).
bool LetGo(SaveAnswer answer, QWidget *parent)
{
    return answer == SaveAnswer::Discard || (answer == SaveAnswer::Save && SaveDesign(parent));
}

// The design file among the dragged files, if any.
QString DraggedDesign(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".trafo"), Qt::CaseInsensitive))
            return url.toLocalFile();
    }
    return {};
}

class DesignDrops : public QObject
{
public:
    DesignDrops(QWidget &window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (DraggedDesign(drag->mimeData()).isEmpty())
                return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            const QString file = DraggedDesign(drop->mimeData());
            if (file.isEmpty())
                return false;
            drop->acceptProposedAction();
            // Opened once the drop is over: a question or a message would otherwise hold the drag.
            QMetaObject::invokeMethod(
                &window_, [this, file] { OpenDesignFile(file, &window_); }, Qt::QueuedConnection);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    QWidget &window_;
};

} // namespace

DesignFileSeam &DesignFiles()
{
    static DesignFileSeam seam{
        [](QWidget *parent, const QString &title, const QString &text) {
            QMessageBox::warning(parent ? parent : QApplication::activeWindow(), title, text);
        },
        [](QWidget *parent, const QString &question) {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Projekt transformatora"), question,
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
            box.button(QMessageBox::Save)->setText(QStringLiteral("Zapisz"));
            box.button(QMessageBox::Discard)->setText(QStringLiteral("Nie zapisuj"));
            box.button(QMessageBox::Cancel)->setText(QStringLiteral("Anuluj"));
            box.setDefaultButton(QMessageBox::Save);
            switch (box.exec()) {
            case QMessageBox::Save:
                return SaveAnswer::Save;
            case QMessageBox::Discard:
                return SaveAnswer::Discard;
            default:
                return SaveAnswer::Cancel;
            }
        },
        [](QWidget *parent, const QString &suggestedName) {
            return AskFileToSave(parent, QStringLiteral("Zapisz projekt"), suggestedName,
                                 QString::fromUtf8(designFilter), QString::fromLatin1(designSuffix));
        },
        [](QWidget *parent) {
            return AskFileToOpen(parent, QStringLiteral("Otwórz projekt"), QString::fromUtf8(designFilter));
        },
    };
    return seam;
}

QString DesignFileName()
{
    return FileName();
}

bool SaveDesign(QWidget *parent)
{
    QString file = FileName();
    if (file.isEmpty()) {
        file = DesignFiles().askFileToSave(parent, QStringLiteral("projekt.trafo"));
        if (file.isEmpty())
            return false;
    }
    return WriteDesign(file, parent);
}

bool OpenDesignFile(const QString &fileName, QWidget *parent)
{
    const project::DesignReading reading = project::ReadDesignFile(fileName, DecimalSeparator());
    if (!reading.design) {
        if (!QFileInfo::exists(fileName))
            project::ForgetDesign(fileName);
        DesignFiles().showMessage(parent, QStringLiteral("Otwórz projekt"), reading.problem);
        return false;
    }
    if (!MayLetChangesGo(parent))
        return false;
    Kept() = *reading.design;
    FileName() = QFileInfo(fileName).absoluteFilePath();
    if (auto *sheet = qobject_cast<Karta *>(ShowWindow(KartaDesign().name)))
        sheet->fill(reading.design->sheet);
    if (reading.design->supply) {
        if (auto *supply = qobject_cast<Zasilacz *>(ShowWindow(ZasilaczDesign().name)))
            supply->fill(SupplyTexts(*reading.design->supply, parent));
    } else if (Zasilacz *supply = OpenSupply()) {
        supply->markSaved(); // another design's supply: its changes were asked about
        UnloadWindow(*supply);
    }
    MarkAllSaved();
    ShowTitles();
    if (Karta *sheet = OpenSheet())
        sheet->activateWindow();
    project::RememberDesign(fileName);
    return true;
}

void OpenDesignAsked(QWidget *parent)
{
    const QString file = DesignFiles().askFileToOpen(parent);
    if (!file.isEmpty())
        OpenDesignFile(file, parent);
}

bool MayLetChangesGo(QWidget *parent, bool closeAsked)
{
    std::vector<Window *> asked;
    for (Window *window : {static_cast<Window *>(OpenSheet()), static_cast<Window *>(OpenSupply())}) {
        // Asked in turn; a save saves both windows, and the other one is not asked then.
        if (!window || !Unsaved(*window))
            continue;
        if (!LetGo(AskToSave(window), window))
            return false;
        asked.push_back(window);
    }
    if (closeAsked) {
        for (Window *window : asked) {
            MarkSaved(*window);
            UnloadWindow(*window);
        }
    }
    (void)parent;
    return true;
}

bool MayCloseDesignWindow(QWidget &window)
{
    return LetGo(AskToSave(&window), &window);
}

void DesignWindowClosed(Window &window)
{
    Window *sheet = OpenSheet();
    Window *supply = OpenSupply();
    if ((!sheet || sheet == &window) && (!supply || supply == &window)) {
        FileName().clear();
        Kept() = {};
    }
}

void ShowDesignTitle(Window &window, bool unsaved)
{
    QString title = QString::fromStdString(window.design().caption);
    if (!FileName().isEmpty())
        title += QStringLiteral(" – ") + QFileInfo(FileName()).fileName();
    if (unsaved)
        title += QLatin1Char('*');
    if (window.windowTitle() != title)
        window.setWindowTitle(title);
}

std::pair<QPushButton *, QPushButton *> AddDesignButtons(QWidget &window, QBoxLayout &row)
{
    auto *save = new QPushButton(QStringLiteral("Zapisz projekt…"), &window);
    save->setObjectName(QStringLiteral("zapiszProjekt"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    save->setToolTip(QStringLiteral("Karta i zasilacz w pliku .trafo (Ctrl+S)"));
    auto *open = new QPushButton(QStringLiteral("Otwórz projekt…"), &window);
    open->setObjectName(QStringLiteral("otworzProjekt"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    open->setToolTip(QStringLiteral("Projekt z pliku .trafo (Ctrl+O)"));
    for (QPushButton *button : {save, open}) {
        button->setAutoDefault(false);
        row.addWidget(button);
    }
    QObject::connect(save, &QPushButton::clicked, &window, [&window] { SaveDesign(&window); });
    QObject::connect(open, &QPushButton::clicked, &window, [&window] { OpenDesignAsked(&window); });
    return {save, open};
}

void AcceptDesignDrops(QWidget &window)
{
    auto *drops = new DesignDrops(window);
    window.setAcceptDrops(true);
    window.installEventFilter(drops);
    for (QWidget *child : window.findChildren<QWidget *>())
        child->installEventFilter(drops);
}

void AddRecentDesignsMenu(QWidget &window)
{
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("ostatnieProjekty"));
    auto *entry = new QAction(QString::fromUtf8(recentDesignsEntry), &window);
    entry->setMenu(menu);
    window.addAction(entry);
    // Filled as it opens: another window may have saved a design since.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &window] {
        menu->clear();
        const QStringList files = project::RecentDesigns();
        if (files.isEmpty())
            menu->addAction(QStringLiteral("(brak)"))->setEnabled(false);
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QFileInfo file(files[i]);
            QString name =
                QStringLiteral("%1 (%2)").arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
            name.replace(QLatin1Char('&'), QStringLiteral("&&")); // a '&' of the name is no accelerator
            QAction *open = menu->addAction(QStringLiteral("&%1 ").arg(i + 1) + name);
            open->setData(files[i]);
            QObject::connect(open, &QAction::triggered, &window,
                             [&window, file = files[i]] { OpenDesignFile(file, &window); });
        }
    });
}

} // namespace ui
