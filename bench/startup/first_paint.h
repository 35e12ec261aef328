#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

// Watches the application's events and calls back once, after the first paint of a top-level window
// (other than `ignored`) has been carried out completely: the callback is queued behind the paint, so the
// window and all its children are on the screen when it runs.
class FirstPaint : public QObject
{
public:
    FirstPaint(std::function<void(QWidget *)> then, const QWidget *ignored = nullptr)
        : then_(std::move(then)), ignored_(ignored)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched)->window();
            if (window != ignored_) {
                done_ = true;
                QCoreApplication::instance()->removeEventFilter(this);
                QTimer::singleShot(0, [this, window] { then_(window); });
            }
        }
        return false;
    }

private:
    std::function<void(QWidget *)> then_;
    const QWidget *ignored_;
    bool done_ = false;
};
