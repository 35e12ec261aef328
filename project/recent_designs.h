#pragma once

#include <QStringList>

// The designs opened or saved last, newest first, kept between runs: the one thing the program stores (with
// QSettings, in an INI file of the user's: ~/.config/Transformatory/Transformatory.ini, on Windows in the
// roaming application data).
namespace project {

inline constexpr qsizetype MaxRecentDesigns = 5;

// The files, as absolute paths, newest first; at most MaxRecentDesigns.
QStringList RecentDesigns();

// Puts the file first, once; the oldest beyond MaxRecentDesigns is dropped.
void RememberDesign(const QString &fileName);

// Takes the file off the list (one that can no longer be opened).
void ForgetDesign(const QString &fileName);

} // namespace project
