/*
 * Works through coach questions on one worker thread, with room for a single pending job. A new
 * request replaces that job, raises the cancel flag for the computation under way and moves the
 * generation on, and each result carries the generation it was started under.
 */
#include "ui/advice_runner.h"

#include "coach/hand_classes.h"
#include "coach/ranks.h"

namespace ui {

// thread_ is declared last, so the lock, flags and job exist before run() uses them.
AdviceRunner::AdviceRunner(const coach::Coach& coach, QObject* parent)
    : QObject(parent), coach_(coach), thread_([this] { run(); }) {}

AdviceRunner::~AdviceRunner() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        cancel_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void AdviceRunner::request(const coach::Situation& situation, bool withAimed) {
    {
        std::lock_guard lock(mutex_);
        pending_.emplace(situation, withAimed);
        cancel_ = true;
        ++generation_;
    }
    wake_.notify_all();
}

void AdviceRunner::cancel() {
    std::lock_guard lock(mutex_);
    pending_.reset();
    cancel_ = true;
    ++generation_;
}

void AdviceRunner::run() {
    // The hand tables take a moment to build: build them before the first
    // question rather than while the player waits for it.
    coach::HandClasses::Get();
    coach::MultisetTables::Get();
    while (true) {
        std::pair<coach::Situation, bool> job;
        uint64_t generation = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
            if (stop_) return;
            job = std::move(*pending_);
            pending_.reset();
            // Cleared under the lock that takes the job: a request arriving later raises it again
            // and is not lost.
            cancel_ = false;
            generation = generation_;
        }
        auto post = [this, generation](const coach::Advice& advice, bool complete) {
            QMetaObject::invokeMethod(
                this,
                [this, generation, advice, complete] {
                    // Tested on delivery, so an answer already queued when a newer request came is
                    // dropped.
                    if (generation == generation_) emit ready(advice, complete);
                },
                Qt::QueuedConnection);
        };
        std::optional<coach::Advice> advice = coach_.Advise(job.first, &cancel_);
        if (!advice) continue;
        post(*advice, !job.second);
        if (job.second && coach_.AddAimedValues(job.first, *advice, &cancel_)) post(*advice, true);
    }
}

}  // namespace ui
