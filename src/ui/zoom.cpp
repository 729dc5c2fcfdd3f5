#include "ui/zoom.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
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

bool Fits(QWidget* window, int percent) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return true;
    if (QLayout* layout = window->layout()) layout->activate();
    const int now = layout::ZoomPercent();
    const QSize size = window->isVisible() ? window->size() : window->sizeHint();
    // The frame the window manager adds does not grow with the zoom.
    const QSize frame =
        window->isVisible() ? window->frameGeometry().size() - window->size() : QSize(0, 0);
    const QSize wanted = size * (static_cast<qreal>(percent) / now) + frame;
    const QSize room = screen->availableGeometry().size();
    return wanted.width() <= room.width() && wanted.height() <= room.height();
}

void FitToScreen(QWidget* window) {
    while (layout::ZoomPercent() > kSteps.front() && !Fits(window, layout::ZoomPercent())) {
        Apply(StepDown(layout::ZoomPercent()));
    }
}

namespace {

// Qt's menus keep margins, check marks and arrows of the classic size while
// their text grows: zoomed, each menu is made wide enough for its longest
// text and shortcut with room for a check mark and an arrow in that size.
void WidenMenu(QMenu* menu) {
    if (layout::ZoomPercent() == 100) {
        if (menu->minimumWidth() != 0) {
            menu->setMinimumWidth(0);
            QEvent changed(QEvent::FontChange);
            QCoreApplication::sendEvent(menu, &changed);
        }
        return;
    }
    // The font the menu shows with: it may take a changed application font
    // only once it opens.
    const QFontMetrics metrics(QApplication::font(menu));
    int text = 0, keys = 0;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        QString caption = action->text();
        caption.remove(QLatin1Char('&'));
        text = std::max(text, metrics.horizontalAdvance(caption));
        keys = std::max(
            keys, metrics.horizontalAdvance(action->shortcut().toString(QKeySequence::NativeText)));
    }
    const int em = metrics.height();
    const int width = text + (keys > 0 ? keys + em : 0) + 4 * em;
    if (menu->minimumWidth() == width) return;
    menu->setMinimumWidth(width);
    // The menu lays its rows out again only when told its look changed.
    QEvent changed(QEvent::FontChange);
    QCoreApplication::sendEvent(menu, &changed);
}

}  // namespace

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
    auto* in = new QAction(window_);
    in->setObjectName(QStringLiteral("zoomin"));
    in->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    in->setShortcutContext(Qt::WindowShortcut);
    connect(in, &QAction::triggered, this, &ZoomKeys::zoomIn);
    window_->addAction(in);
    add(QStringLiteral("zoomout"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, StepDown);
    add(QStringLiteral("zoomreset"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [](int) { return 100; });

    for (QMenu* menu : window_->findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToShow, menu, [menu] { WidenMenu(menu); });
    }
}

void ZoomKeys::zoomIn() {
    const int now = layout::ZoomPercent();
    const int next = StepUp(now);
    if (next == now) return;
    if (!Fits(window_, next)) {
        messages_.MessageBox(QString::fromLatin1(kWouldNotFit).arg(next).toStdString(), "Fivelet",
                             platform::kStyleInformation);
        return;
    }
    zoomTo(next);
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
