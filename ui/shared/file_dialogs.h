#pragma once

#include <QString>

#include <functional>

class QIODevice;
class QWidget;

// Files of the windows of our own: the standard dialogs to name them, and writing them so that nothing is
// lost. The dialogs start in the Documents folder, then in the folder last used in this run.
namespace ui {

// The standard save dialog: the name suggested, the filter ("Dokument PDF (*.pdf)") and the suffix ("pdf")
// that the dialog itself adds to a name typed without it, so that its question before overwriting names the
// file that will be written. Empty when the user cancels.
QString AskFileToSave(QWidget *parent, const QString &title, const QString &suggestedName,
                      const QString &filter, const QString &suffix);

// The standard open dialog for an existing file. Empty when the user cancels.
QString AskFileToOpen(QWidget *parent, const QString &title, const QString &filter);

// Writes the file whole or not at all: write fills a temporary file in the same folder, which then takes the
// file's name; an existing file stays as it was when anything fails. Empty on success, else the reason in
// Polish.
QString WriteWholeFile(const QString &fileName, const std::function<bool(QIODevice &)> &write);

// The Polish message of a file that could not be written: its name and the reason; ShowWriteFailure shows
// it in a box.
QString WriteFailureText(const QString &fileName, const QString &reason);
void ShowWriteFailure(QWidget *parent, const QString &title, const QString &fileName, const QString &reason);

} // namespace ui
