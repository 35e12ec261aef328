#pragma once

#include "core/anode_supply.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

class QThread;

// Runs the anode supply's simulation off the GUI thread, so that typing never waits for it. One worker
// thread takes the latest supply given; a newer one sets the cancel token of the run in progress, which the
// core reads once a period, and the worker goes on with the newer. Only the result of the latest supply
// comes back, through a queued signal on the GUI thread. The destructor cancels the run and waits for the
// worker.
namespace ui {

class SupplyRunner : public QObject
{
    Q_OBJECT

public:
    explicit SupplyRunner(QObject *parent = nullptr);
    ~SupplyRunner() override;

    // Simulates the supply; a run still going for an older one is abandoned.
    void run(const core::AnodeSupply &supply);
    // Abandons the run in progress, if any: no result comes for it.
    void abandon();
    // Whether a run is wanted whose result has not come yet.
    bool busy() const { return awaited_ != 0; }

signals:
    void finished(const core::AnodeSupplyFigures &figures);
    void busyChanged(bool busy);

private:
    void work();
    void deliver(unsigned long long generation, const core::AnodeSupplyFigures &figures);

    // Shared with the worker, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<core::AnodeSupply> next_;
    unsigned long long nextGeneration_ = 0;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};

    // The GUI thread's own.
    unsigned long long generation_ = 0; // of the latest supply given
    unsigned long long awaited_ = 0;    // the generation whose result is wanted; 0: none
    QThread *worker_ = nullptr;
};

} // namespace ui
