#include "project/recent_designs.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The list lives in a settings folder of the test's own; a file used again comes first, once; the sixth
// pushes out the oldest; a file forgotten leaves.
TEST(RecentDesigns, KeepsTheLastFiveNewestFirst)
{
    QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    EXPECT_TRUE(project::RecentDesigns().isEmpty());

    const QDir folder(settings.path());
    for (const char *name : {"1.trafo", "2.trafo", "3.trafo", "2.trafo", "4.trafo", "5.trafo", "6.trafo"})
        project::RememberDesign(folder.filePath(name));
    QStringList expected;
    for (const char *name : {"6.trafo", "5.trafo", "4.trafo", "2.trafo", "3.trafo"})
        expected << folder.filePath(name);
    EXPECT_EQ(project::RecentDesigns(), expected);

    project::ForgetDesign(folder.filePath("4.trafo"));
    expected.removeAt(2);
    EXPECT_EQ(project::RecentDesigns(), expected);

    // A relative name is kept as the absolute path it stands for.
    project::RememberDesign(QStringLiteral("wzmacniacz.trafo"));
    EXPECT_EQ(project::RecentDesigns().first(), QDir::current().absoluteFilePath("wzmacniacz.trafo"));
    EXPECT_TRUE(QFile::exists(settings.filePath("Transformatory/Transformatory.ini")));
}

} // namespace
