#include "ui/toolkit/window_registry.h"

#include "ui/toolkit/window.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <map>

namespace ui {
namespace {

struct Registry
{
    std::vector<std::pair<std::string, WindowFactory>> kinds;
    std::map<std::string, QPointer<Window>, std::less<>> loaded;

    const WindowFactory *factory(std::string_view kind) const
    {
        for (const auto &[name, f] : kinds) {
            if (name == kind)
                return &f;
        }
        return nullptr;
    }
};

Registry &TheRegistry()
{
    static Registry registry;
    return registry;
}

void PlaceFrameInCentre(Window &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size();
    window.move(area.x() + (area.width() - frame.width()) / 2,
                area.y() + (area.height() - frame.height()) / 2);
}

// Centres a window that is not shown yet once more when it is first exposed: only then has the window
// manager given it the frame, title bar and borders, that the centring must take into account.
class CentreWhenFramed : public QObject
{
public:
    explicit CentreWhenFramed(Window &window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show) {
            // The native window exists from the show on; it is exposed once the window manager has mapped it.
            if (QWindow *native = window_.windowHandle())
                native->installEventFilter(this);
        } else if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed()) {
            PlaceFrameInCentre(window_);
            window_.windowHandle()->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    Window &window_;
};

} // namespace

void RegisterWindowKind(std::string kind, WindowFactory factory)
{
    auto &kinds = TheRegistry().kinds;
    for (auto &[name, f] : kinds) {
        if (name == kind) {
            f = std::move(factory);
            return;
        }
    }
    kinds.emplace_back(std::move(kind), std::move(factory));
}

std::vector<std::string> RegisteredWindowKinds()
{
    std::vector<std::string> names;
    for (const auto &entry : TheRegistry().kinds)
        names.push_back(entry.first);
    return names;
}

Window *CreateWindow(std::string_view kind)
{
    const WindowFactory *factory = TheRegistry().factory(kind);
    return factory ? (*factory)() : nullptr;
}

Window *LoadedWindow(std::string_view kind)
{
    auto &loaded = TheRegistry().loaded;
    const auto it = loaded.find(kind);
    return it == loaded.end() ? nullptr : it->second.data();
}

Window *ShowWindow(std::string_view kind)
{
    Window *window = LoadedWindow(kind);
    const bool fresh = !window;
    if (fresh) {
        window = CreateWindow(kind);
        if (!window)
            return nullptr;
        window->setAttribute(Qt::WA_DeleteOnClose);
        TheRegistry().loaded[std::string(kind)] = window;
        // A closed window is forgotten at once, before its deferred deletion, so that the next show
        // creates a fresh instance.
        QObject::connect(window, &Window::unloaded, window, [window, kind = std::string(kind)] {
            auto &loaded = TheRegistry().loaded;
            const auto it = loaded.find(kind);
            if (it != loaded.end() && it->second == window)
                loaded.erase(it);
        });
        window->runLoad();
    }
    window->show();
    if (fresh)
        window->focusOnOpen();
    window->raise();
    window->activateWindow();
    return window;
}

void UnloadWindow(Window &window)
{
    window.close();
}

void UnloadWindow(std::string_view kind)
{
    if (Window *window = LoadedWindow(kind))
        UnloadWindow(*window);
}

void CentreWindow(Window &window)
{
    PlaceFrameInCentre(window);
    if (!window.windowHandle() || !window.windowHandle()->isExposed())
        new CentreWhenFramed(window);
}

} // namespace ui
