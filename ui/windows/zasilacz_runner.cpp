#include "ui/windows/zasilacz_runner.h"

#include <QThread>

namespace ui {

SupplyRunner::SupplyRunner(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<core::AnodeSupplyFigures>();
    worker_ = QThread::create([this] { work(); });
    worker_->setObjectName(QStringLiteral("zasilacz"));
    worker_->start(QThread::LowPriority);
}

SupplyRunner::~SupplyRunner()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        next_.reset();
    }
    cancel_ = true;
    wake_.notify_all();
    worker_->wait();
    delete worker_;
}

void SupplyRunner::run(const core::AnodeSupply &supply)
{
    const bool wasBusy = busy();
    awaited_ = ++generation_;
    {
        const std::lock_guard lock(mutex_);
        next_ = supply;
        nextGeneration_ = generation_;
        cancel_ = true; // the run in progress, for an older supply, stops at its next period
    }
    wake_.notify_all();
    if (!wasBusy)
        emit busyChanged(true);
}

void SupplyRunner::abandon()
{
    ++generation_;
    {
        const std::lock_guard lock(mutex_);
        next_.reset();
        cancel_ = true;
    }
    if (busy()) {
        awaited_ = 0;
        emit busyChanged(false);
    }
}

void SupplyRunner::work()
{
    for (;;) {
        core::AnodeSupply supply;
        unsigned long long generation = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || next_.has_value(); });
            if (stopping_)
                return;
            supply = std::move(*next_);
            next_.reset();
            generation = nextGeneration_;
            cancel_ = false;
        }
        core::AnodeSupplyFigures figures = core::SimulateAnodeSupply(supply, &cancel_);
        // A run cancelled for a newer supply gives nothing; the newer one is waiting already.
        if (cancel_)
            continue;
        QMetaObject::invokeMethod(
            this, [this, generation, figures = std::move(figures)] { deliver(generation, figures); },
            Qt::QueuedConnection);
    }
}

void SupplyRunner::deliver(unsigned long long generation, const core::AnodeSupplyFigures &figures)
{
    if (generation != awaited_)
        return; // an older supply's, or one abandoned since
    awaited_ = 0;
    emit finished(figures);
    emit busyChanged(false);
}

} // namespace ui
