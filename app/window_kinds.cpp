#include "app/window_kinds.h"

#include "app/main_menu.h"
#include "ui/toolkit/window_registry.h"
#include "ui/windows/design_files.h"
#include "ui/windows/form1.h"
#include "ui/windows/info4.h"
#include "ui/windows/info5.h"
#include "ui/windows/karta.h"
#include "ui/windows/kolory.h"
#include "ui/windows/nomogram.h"
#include "ui/windows/opornik2.h"
#include "ui/windows/oporniki.h"
#include "ui/windows/suwak.h"
#include "ui/windows/trafos.h"
#include "ui/windows/zasilacz.h"

#include <QApplication>

namespace app {

void RegisterWindowKinds()
{
    ui::RegisterWindowKind("ostrel", [] { return new MainMenu; });
    ui::RegisterWindowKind("trafos", [] { return new ui::Trafos; });
    ui::RegisterWindowKind("info4", [] { return new ui::Info4; });
    ui::RegisterWindowKind("Form1", [] { return new ui::Form1; });
    ui::RegisterWindowKind("info5", [] { return new ui::Info5; });
    ui::RegisterWindowKind("Nomogram", [] { return new ui::Nomogram; });
    ui::RegisterWindowKind("oporniki", [] { return new ui::Oporniki; });
    ui::RegisterWindowKind("Opornik2", [] { return new ui::Opornik2; });
    ui::RegisterWindowKind("suwak", [] { return new ui::Suwak; });
    ui::RegisterWindowKind("kolory", [] { return new ui::Kolory; });
    ui::RegisterWindowKind("karta", [] { return new ui::Karta; });
    ui::RegisterWindowKind("zasilacz", [] { return new ui::Zasilacz; });
}

void StartUp(const QString &designFile)
{
    RegisterWindowKinds();
    ui::ShowWindow("ostrel");
    if (!designFile.isEmpty())
        QMetaObject::invokeMethod(
            qApp, [designFile] { ui::OpenDesignFile(designFile); }, Qt::QueuedConnection);
}

} // namespace app
