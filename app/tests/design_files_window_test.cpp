// The design files through the windows: saving and opening from karta and zasilacz, the title with the
// file's name and its asterisk, the question before changes are lost (on closing, on quitting, before another
// design opens), a bad file that leaves the windows as they were, a save that fails and leaves the old file,
// a file dropped on a window, the designs used last in the main menu, and a design named at start-up. The
// questions and messages go through the design files' seam, answered by the test.
#include "app/tests/format_runs.h"
#include "app/tests/window_driving.h"
#include "app/window_kinds.h"
#include "core/anode_supply_texts.h"
#include "ui/windows/design_files.h"
#include "ui/windows/karta.h"
#include "ui/windows/zasilacz.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <deque>

using namespace driving;

namespace {

ui::Karta *Sheet()
{
    return qobject_cast<ui::Karta *>(ui::LoadedWindow("karta"));
}

ui::Zasilacz *Supply()
{
    return qobject_cast<ui::Zasilacz *>(ui::LoadedWindow("zasilacz"));
}

QLineEdit &Field(QWidget &window, const char *name)
{
    auto *field = window.findChild<QLineEdit *>(QString::fromLatin1(name));
    if (!field)
        qFatal("no field %s", name);
    return *field;
}

void Type(QWidget &window, const char *name, const QString &text)
{
    QLineEdit &field = Field(window, name);
    field.selectAll();
    QTest::keyClicks(&field, text);
}

QByteArray Contents(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

class DesignFilesWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder_;
    QStringList questions_;
    std::deque<ui::SaveAnswer> answers_;
    QStringList messages_;
    QString fileToSave_;

    QString file(const char *name) const { return folder_.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.filePath("ustawienia"));
        QVERIFY2(StartProgram(), "a run in the Polish format reads ','");
        ui::DesignFiles().askToSave = [this](QWidget *, const QString &question) {
            questions_ << question;
            if (answers_.empty())
                return ui::SaveAnswer::Cancel;
            const ui::SaveAnswer answer = answers_.front();
            answers_.pop_front();
            return answer;
        };
        ui::DesignFiles().showMessage = [this](QWidget *, const QString &, const QString &text) {
            messages_ << text;
        };
        ui::DesignFiles().askFileToSave = [this](QWidget *, const QString &) { return fileToSave_; };
        ui::DesignFiles().askFileToOpen = [](QWidget *) { return QString(); };
    }

    void init()
    {
        questions_.clear();
        answers_.clear();
        messages_.clear();
        fileToSave_.clear();
        ui::ShowWindow("ostrel");
    }

    void cleanup()
    {
        answers_ = {ui::SaveAnswer::Discard, ui::SaveAnswer::Discard};
        for (const char *kind : {"karta", "zasilacz"})
            ui::UnloadWindow(kind);
        DiscardClosedWindows();
        QVERIFY(!Sheet() && !Supply());
    }

    // Saved from the sheet with the supply open, both windows changed afterwards, then opened again: every
    // field as saved, the titles with the file's name and no asterisk; the file is first among the designs
    // used last.
    void savedAndOpenedAgain()
    {
        ui::ShowWindow("karta");
        ui::ShowAnodeSupply(core::ExampleSupply(Separator().toLatin1()));
        Type(*Sheet(), "a", Regional("3.2"));
        Type(*Supply(), "napiecie", "650");
        QCOMPARE(Sheet()->windowTitle(), QStringLiteral("Karta nawijania*"));
        fileToSave_ = file("zasilacz.trafo");
        auto &save = static_cast<QPushButton &>(Control(*Sheet(), "zapiszProjekt"));
        QCOMPARE(save.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(static_cast<QPushButton &>(Control(*Supply(), "otworzProjekt")).shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_O));
        QTest::mouseClick(&save, Qt::LeftButton);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
        QCOMPARE(Sheet()->windowTitle(), QStringLiteral("Karta nawijania – zasilacz.trafo"));
        QVERIFY(!Supply()->unsaved());
        const core::WindingSheetTexts sheet = Sheet()->texts();
        const core::AnodeSupplyTexts supply = Supply()->texts();

        Type(*Sheet(), "a", "7");
        Type(*Supply(), "napiecie", "400");
        QVERIFY(Sheet()->windowTitle().endsWith('*'));
        answers_ = {ui::SaveAnswer::Discard, ui::SaveAnswer::Discard};
        QVERIFY(ui::OpenDesignFile(file("zasilacz.trafo")));
        QCOMPARE(questions_.size(), 2);
        QCOMPARE(questions_.front(), QStringLiteral("Zapisać zmiany w projekcie „zasilacz.trafo”?"));
        QVERIFY(Sheet()->texts() == sheet);
        QVERIFY(Supply()->texts() == supply);
        QCOMPARE(Supply()->windowTitle(), QStringLiteral("Zasilacz anodowy – zasilacz.trafo"));
        QVERIFY(!Sheet()->unsaved() && !Supply()->unsaved());

        QMenu *recent = nullptr;
        for (QAction *action : ui::LoadedWindow("ostrel")->actions())
            if (action->text() == QString::fromUtf8(ui::recentDesignsEntry))
                recent = action->menu();
        QVERIFY(recent);
        emit recent->aboutToShow();
        QVERIFY(!recent->actions().isEmpty());
        QCOMPARE(recent->actions().front()->data().toString(),
                 QFileInfo(file("zasilacz.trafo")).absoluteFilePath());
    }

    // Closing a changed window asks; Anuluj keeps it open with its changes, Nie zapisuj closes it.
    SEPARATOR_FREE void closingAsksAndAnulujKeepsTheWindow()
    {
        ui::ShowWindow("karta");
        Type(*Sheet(), "U1", "240");
        answers_ = {ui::SaveAnswer::Cancel};
        Sheet()->close();
        QCOMPARE(questions_, QStringList{QStringLiteral("Zapisać zmiany w projekcie „nowy projekt”?")});
        QVERIFY(Sheet() && Sheet()->isVisible());
        QCOMPARE(Field(*Sheet(), "U1").text(), QStringLiteral("240"));

        answers_ = {ui::SaveAnswer::Discard};
        Sheet()->close();
        DiscardClosedWindows();
        QVERIFY(!Sheet());

        // Unchanged, it closes without a question.
        ui::ShowWindow("karta");
        questions_.clear();
        Sheet()->close();
        DiscardClosedWindows();
        QVERIFY(questions_.isEmpty());
    }

    // "Wyjście" asks about each changed window: Anuluj keeps everything open; answered, the changed windows
    // and the main menu close.
    SEPARATOR_FREE void quittingAsksForEveryChangedWindow()
    {
        ui::ShowWindow("karta");
        ui::ShowAnodeSupply(core::ExampleSupply(Separator().toLatin1()));
        Type(*Sheet(), "U1", "240");
        Type(*Supply(), "czestotliwosc", "60");
        ui::Window *menu = ui::LoadedWindow("ostrel");
        answers_ = {ui::SaveAnswer::Cancel};
        Click(*menu, "Command13");
        QCOMPARE(questions_.size(), 1);
        QVERIFY(ui::LoadedWindow("ostrel") && Sheet() && Supply());

        questions_.clear();
        answers_ = {ui::SaveAnswer::Discard, ui::SaveAnswer::Discard};
        Click(*menu, "Command13");
        DiscardClosedWindows();
        QCOMPARE(questions_.size(), 2);
        QVERIFY(!ui::LoadedWindow("ostrel") && !Sheet() && !Supply());
    }

    // Bad files leave the windows as they were, with a message naming the file and the reason, and without a
    // question about the changes.
    void badFileLeavesTheWindowsAsTheyWere()
    {
        ui::ShowWindow("karta");
        Type(*Sheet(), "a", Regional("4.1"));
        const core::WindingSheetTexts before = Sheet()->texts();
        const QString title = Sheet()->windowTitle();
        struct Case
        {
            const char *name;
            QByteArray bytes;
            const char *reason;
        };
        const Case cases[] = {
            {"pusty.trafo", "", "plik jest pusty"},
            {"urwany.trafo", "{\"format\": \"transformatory-projekt\", \"version\": 1, \"kar",
             "plik jest niekompletny"},
            {"nowszy.trafo", "{\"format\": \"transformatory-projekt\", \"version\": 2, \"separator\": \",\"}",
             "nowsza wersja programu"},
        };
        for (const Case &c : cases) {
            QFile out(file(c.name));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(c.bytes);
            out.close();
            messages_.clear();
            QVERIFY(!ui::OpenDesignFile(file(c.name)));
            QCOMPARE(messages_.size(), 1);
            QVERIFY2(messages_.front().contains(QDir::toNativeSeparators(file(c.name))) &&
                         messages_.front().contains(QString::fromUtf8(c.reason)),
                     qPrintable(messages_.front()));
            QVERIFY(Sheet()->texts() == before);
            QCOMPARE(Sheet()->windowTitle(), title);
        }
        QVERIFY(questions_.isEmpty());
    }

    // A save that cannot write says why, keeps the changes unsaved, and leaves the old file byte for byte.
    SEPARATOR_FREE void failedSaveLeavesTheOldFile()
    {
        QTemporaryDir locked;
        const QString target = QDir(locked.path()).filePath("projekt.trafo");
        const QByteArray old = "{\"stary\": \"projekt\"}\n";
        QFile out(target);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(old);
        out.close();
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
        // The superuser writes into a read-only folder: the folder is made immutable for it.
        const bool immutable = QProcess::execute("chattr", {"+i", locked.path()}) == 0;
        if (!QFileInfo(locked.path()).isWritable() || immutable) {
            ui::ShowWindow("karta");
            Type(*Sheet(), "U1", "240");
            fileToSave_ = target;
            QTest::mouseClick(&Control(*Sheet(), "zapiszProjekt"), Qt::LeftButton);
            if (immutable)
                QProcess::execute("chattr", {"-i", locked.path()});
            QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QCOMPARE(messages_.size(), 1);
            QVERIFY2(
                messages_.front().startsWith(
                    QStringLiteral("Nie udało się zapisać pliku „%1”").arg(QDir::toNativeSeparators(target))),
                qPrintable(messages_.front()));
            QCOMPARE(Contents(target), old);
            QVERIFY(Sheet()->unsaved());
            QCOMPARE(Sheet()->windowTitle(), QStringLiteral("Karta nawijania*"));
        } else {
            QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("the folder cannot be made read-only here");
        }
    }

    // A design file dropped on a field of the sheet, or on the main menu, opens the design.
    void droppedFileOpens()
    {
        ui::ShowWindow("karta");
        fileToSave_ = file("upuszczony.trafo");
        Type(*Sheet(), "a", Regional("5.5"));
        QVERIFY(ui::SaveDesign(Sheet()));
        answers_ = {ui::SaveAnswer::Discard};
        for (QWidget *target : {static_cast<QWidget *>(&Field(*Sheet(), "b")),
                                static_cast<QWidget *>(ui::LoadedWindow("ostrel"))}) {
            Type(*Sheet(), "a", "9");
            answers_ = {ui::SaveAnswer::Discard};
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file("upuszczony.trafo"))});
            const QPoint at = target->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            QTRY_COMPARE(Field(*Sheet(), "a").text(), Regional("5.5"));
            QVERIFY(!Sheet()->unsaved());
        }
    }

    // A design named at start-up (the command line) opens once the main menu stands.
    void designNamedAtStartUpOpens()
    {
        ui::ShowWindow("karta");
        fileToSave_ = file("start.trafo");
        Type(*Sheet(), "W", Regional("2.5"));
        QVERIFY(ui::SaveDesign(Sheet()));
        answers_ = {ui::SaveAnswer::Discard};
        ui::UnloadWindow("karta");
        DiscardClosedWindows();
        app::StartUp(file("start.trafo"));
        QTRY_VERIFY(Sheet());
        QCOMPARE(Field(*Sheet(), "W").text(), Regional("2.5"));
        QCOMPARE(Sheet()->windowTitle(), QStringLiteral("Karta nawijania – start.trafo"));
    }
};

WINDOW_TEST_MAIN(DesignFilesWindowTest)
#include "design_files_window_test.moc"
