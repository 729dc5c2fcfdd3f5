#include "ui/deal_pacing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <thread>

namespace ui {

void HoldDealFrame() {
    using Clock = std::chrono::steady_clock;
    // Frames keep to a 4 ms beat: a wake-up that comes late (a busy
    // machine) is made up at the next frame, so a deal lasts what its
    // pictures times the hold say. A deal starts a fresh beat.
    static Clock::time_point due;
    const Clock::time_point now = Clock::now();
    if (due < now - kDealFrameHold) due = now;
    due += kDealFrameHold;
    std::this_thread::sleep_until(due);
}

namespace {

class InputEater : public QObject {
  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

void DropInputGivenDuringTheDeal() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    // Everything queued is taken now; what is input goes no further.
    InputEater eater;
    app->installEventFilter(&eater);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    app->removeEventFilter(&eater);
}

}  // namespace ui
