#include "ui/shared/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

namespace ui {

namespace {

QString &LastFolder()
{
    static QString folder;
    return folder;
}

QString StartFolder()
{
    if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir())
        return LastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString Chosen(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString file = dialog.selectedFiles().value(0);
    if (!file.isEmpty())
        LastFolder() = QFileInfo(file).absolutePath();
    return file;
}

} // namespace

QString AskFileToSave(QWidget *parent, const QString &title, const QString &suggestedName,
                      const QString &filter, const QString &suffix)
{
    QFileDialog dialog(parent, title, StartFolder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggestedName);
    return Chosen(dialog);
}

QString AskFileToOpen(QWidget *parent, const QString &title, const QString &filter)
{
    QFileDialog dialog(parent, title, StartFolder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Chosen(dialog);
}

QString WriteWholeFile(const QString &fileName, const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("nie można utworzyć pliku w tym folderze (%1)").arg(file.errorString());
    if (!write(file)) {
        file.cancelWriting();
        return file.error() != QFileDevice::NoError
                   ? QStringLiteral("zapis się nie powiódł (%1)").arg(file.errorString())
                   : QStringLiteral("zapis się nie powiódł");
    }
    if (!file.commit())
        return QStringLiteral("nie można dokończyć zapisu (%1)").arg(file.errorString());
    return {};
}

QString WriteFailureText(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Nie udało się zapisać pliku „%1”: %2. Poprzednia zawartość pliku, jeśli istniał, "
                          "pozostała bez zmian.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

void ShowWriteFailure(QWidget *parent, const QString &title, const QString &fileName, const QString &reason)
{
    QMessageBox::warning(parent, title, WriteFailureText(fileName, reason));
}

} // namespace ui
