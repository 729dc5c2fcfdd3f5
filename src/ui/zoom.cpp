#include "ui/zoom.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "settings/settings.h"
#include "ui/layout.h"

namespace ui::zoom {

int ReadStep(settings::SettingsStore& store) {
    const int stored = settings::ReadIntSetting(settings::kConfiguration, kZoomKey, store);
    return std::find(kSteps.begin(), kSteps.end(), stored) != kSteps.end() ? stored : 100;
}

int StepUp(int percent) {
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), percent);
    return next == kSteps.end() ? kSteps.back() : *next;
}

int StepDown(int percent) {
    const auto at = std::lower_bound(kSteps.begin(), kSteps.end(), percent);
    return at == kSteps.begin() ? kSteps.front() : *(at - 1);
}

void Apply(int percent) {
    const int from = layout::ZoomPercent();
    // The font the platform gave, taken before the first change; at 100 %
    // nothing is ever set, so the classic size looks exactly as without zoom.
    static std::optional<QFont> platformFont;
    if (!platformFont && percent != 100) platformFont = QApplication::font();
    layout::SetZoomPercent(percent);
    if (platformFont) {
        QFont font = *platformFont;
        font.setPointSizeF(platformFont->pointSizeF() * percent / 100.0);
        QApplication::setFont(font);
    }
    if (from == percent) return;
    for (QWidget* window : QApplication::topLevelWidgets()) layout::Rezoom(window, from);
}

ZoomKeys::ZoomKeys(QWidget* window, settings::SettingsStore& settings,
                   platform::MessageBoxPort& messages)
    : QObject(window), window_(window), settings_(settings), messages_(messages) {
    auto add = [this](const QString& name, const QList<QKeySequence>& keys, auto step) {
        auto* action = new QAction(window_);
        action->setObjectName(name);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this,
                [this, step] { zoomTo(step(layout::ZoomPercent())); });
        window_->addAction(action);
    };
    // Ctrl+= too: on most keyboards the plus needs Shift.
    add(QStringLiteral("zoomin"),
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, StepUp);
    add(QStringLiteral("zoomout"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, StepDown);
    add(QStringLiteral("zoomreset"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [](int) { return 100; });
}

void ZoomKeys::zoomTo(int percent) {
    if (percent == layout::ZoomPercent()) return;
    Apply(percent);
    if (QLayout* layout = window_->layout()) layout->activate();
    // Keep as much of the grown window on screen as it can.
    if (const QScreen* screen = window_->screen()) {
        const QRect area = screen->availableGeometry();
        const QRect frame = window_->frameGeometry();
        QPoint topLeft = frame.topLeft();
        topLeft.setX(
            std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - frame.width())));
        topLeft.setY(
            std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - frame.height())));
        if (topLeft != frame.topLeft()) window_->move(topLeft);
    }
    settings::WriteSetting(settings::kConfiguration, settings_, kZoomKey,
                           settings::SignedText(percent), messages_);
}

}  // namespace ui::zoom
