#pragma once

#include <QString>

#include <functional>

class QWidget;

// Designs kept in files ".trafo" (project/design_file.h): opening one into its windows, and the list of the
// designs used last.
namespace ui {

// The filter of the standard dialogs, and the suffix that the save dialog adds.
inline constexpr char designFilter[] = "Projekt transformatora (*.trafo)";
inline constexpr char designSuffix[] = "trafo";

// Where the design files' messages go. The default shows a warning box; tests replace it to read the message
// without a box to answer.
struct DesignFileSeam
{
    std::function<void(QWidget *parent, const QString &title, const QString &text)> showMessage;
};
DesignFileSeam &DesignFiles();

// Opens the design in its windows: the winding sheet, filled with the file's texts. A file that cannot be
// read leaves every window as it was, and a message names it and the reason; a file that no longer exists
// leaves the list of the designs used last. Gives whether the design opened.
bool OpenDesignFile(const QString &fileName, QWidget *parent = nullptr);

// The submenu "Ostatnie projekty" at the end of the window's context menu: the designs used last, newest
// first, each opened by its entry.
inline constexpr char recentDesignsEntry[] = "Ostatnie projekty";
void AddRecentDesignsMenu(QWidget &window);

} // namespace ui
