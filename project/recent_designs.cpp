#include "project/recent_designs.h"

#include <QFileInfo>
#include <QSettings>

namespace project {
namespace {

const QString key = QStringLiteral("ostatnieProjekty");

// INI on every system, so that a test can give the file a folder of its own (QSettings::setPath); the
// Windows registry has no path to give.
QSettings Settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Transformatory"),
                     QStringLiteral("Transformatory"));
}

QString Absolute(const QString &fileName)
{
    return QFileInfo(fileName).absoluteFilePath();
}

void Store(QStringList files)
{
    files.removeDuplicates();
    files.removeAll(QString());
    if (files.size() > MaxRecentDesigns)
        files.resize(MaxRecentDesigns);
    QSettings settings = Settings();
    settings.setValue(key, files);
}

} // namespace

QStringList RecentDesigns()
{
    QStringList files = Settings().value(key).toStringList();
    files.removeDuplicates();
    files.removeAll(QString());
    if (files.size() > MaxRecentDesigns)
        files.resize(MaxRecentDesigns);
    return files;
}

void RememberDesign(const QString &fileName)
{
    QStringList files = RecentDesigns();
    files.removeAll(Absolute(fileName));
    files.prepend(Absolute(fileName));
    Store(files);
}

void ForgetDesign(const QString &fileName)
{
    QStringList files = RecentDesigns();
    files.removeAll(Absolute(fileName));
    Store(files);
}

} // namespace project
