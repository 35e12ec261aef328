#include "ui/windows/design_files.h"

#include "project/design_file.h"
#include "project/recent_designs.h"
#include "ui/shared/decimal_separator.h"
#include "ui/windows/karta.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

namespace ui {

DesignFileSeam &DesignFiles()
{
    static DesignFileSeam seam{[](QWidget *parent, const QString &title, const QString &text) {
        QMessageBox::warning(parent ? parent : QApplication::activeWindow(), title, text);
    }};
    return seam;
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
    ShowWindingSheet(reading.design->sheet);
    project::RememberDesign(fileName);
    return true;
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
