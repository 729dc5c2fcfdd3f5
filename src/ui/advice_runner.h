#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "coach/coach.h"

namespace ui {

// Works the coach's answers out on a thread of its own. Each request
// cancels the one in flight; answers come back on the window's thread, and
// only for the newest request.
class AdviceRunner : public QObject {
    Q_OBJECT

  public:
    explicit AdviceRunner(const coach::Coach& coach, QObject* parent = nullptr);
    ~AdviceRunner() override;

    void request(const coach::Situation& situation, bool withAimed);
    void cancel();

  signals:
    // `complete` once the aimed values are in as well.
    void ready(const coach::Advice& advice, bool complete);

  private:
    void run();

    const coach::Coach& coach_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::pair<coach::Situation, bool>> pending_;
    std::atomic<bool> cancel_{false};
    std::atomic<uint64_t> generation_{0};
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace ui
