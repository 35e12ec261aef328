#pragma once

#include <QString>

#include <functional>
#include <utility>

class QBoxLayout;
class QPushButton;
class QWidget;

// Designs kept in files ".trafo" (project/design_file.h): the design of the windows karta and zasilacz,
// saved, opened, and the changes not yet saved asked about before they could be lost.
namespace ui {

class Window;

// The filter of the standard dialogs, and the suffix that the save dialog adds.
inline constexpr char designFilter[] = "Projekt transformatora (*.trafo)";
inline constexpr char designSuffix[] = "trafo";

enum class SaveAnswer { Save, Discard, Cancel };

// Where the design files' questions and messages go. The defaults are the standard dialogs and message
// boxes; tests replace them to answer without a box to click.
struct DesignFileSeam
{
    std::function<void(QWidget *parent, const QString &title, const QString &text)> showMessage;
    // "Zapisać zmiany w projekcie „x.trafo”?": Zapisz / Nie zapisuj / Anuluj.
    std::function<SaveAnswer(QWidget *parent, const QString &question)> askToSave;
    // The file to save into (the suggested name given), or to open; empty when the user cancels.
    std::function<QString(QWidget *parent, const QString &suggestedName)> askFileToSave;
    std::function<QString(QWidget *parent)> askFileToOpen;
};
DesignFileSeam &DesignFiles();

// The file of the design open in the windows; empty while it has none.
QString DesignFileName();

// Saves the design of the windows (the sheet, and the supply while its window is open) into its file, or into
// the one the user names when it has none; a failed write says why and leaves the old file as it was. Gives
// whether it was saved.
bool SaveDesign(QWidget *parent);

// Opens the design in its windows: the winding sheet, and the anode supply when the design has one, once the
// changes not yet saved are saved or let go. A file that cannot be read leaves every window as it was, and a
// message names it and the reason. Gives whether the design opened.
bool OpenDesignFile(const QString &fileName, QWidget *parent = nullptr);
// The same for a file the user chooses.
void OpenDesignAsked(QWidget *parent);

// Asks about each design window with changes not yet saved: Zapisz saves them, Nie zapisuj lets them go,
// Anuluj stops. Gives false on Anuluj (or a save that failed). closeAsked: the windows asked about are
// closed (quitting).
bool MayLetChangesGo(QWidget *parent, bool closeAsked = false);

// For a design window's close box: asks about its changes; false keeps the window open.
bool MayCloseDesignWindow(QWidget &window);

// A design window closed: with neither open, the design has no file any more.
void DesignWindowClosed(Window &window);

// The design window's title: its caption, the file's name, and "*" while it has changes not yet saved.
void ShowDesignTitle(Window &window, bool unsaved);

// The buttons "Zapisz projekt…" (Ctrl+S) and "Otwórz projekt…" (Ctrl+O), added to the row.
std::pair<QPushButton *, QPushButton *> AddDesignButtons(QWidget &window, QBoxLayout &row);

// A design file dropped anywhere on the window (its fields included) opens.
void AcceptDesignDrops(QWidget &window);

// The submenu "Ostatnie projekty" at the end of the window's context menu: the designs used last, newest
// first, each opened by its entry.
inline constexpr char recentDesignsEntry[] = "Ostatnie projekty";
void AddRecentDesignsMenu(QWidget &window);

} // namespace ui
