#include "ui/accessibility.h"

#include <QAccessible>

#include "game/game.h"
#include "ui/accessible_card.h"
#include "ui/accessible_panel.h"
#include "ui/card_picture.h"
#include "ui/panel3d.h"

namespace ui::accessibility {

namespace {

const char* const kRankNames[] = {"ace",   "two",  "three", "four", "five",  "six", "seven",
                                  "eight", "nine", "ten",   "jack", "queen", "king"};
const char* const kSuitNames[] = {"clubs", "diamonds", "hearts", "spades"};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String(CardPicture::staticMetaObject.className())) {
        if (auto* card = qobject_cast<CardPicture*>(object)) return new AccessibleCard(card);
    }
    if (className == QLatin1String(Panel3D::staticMetaObject.className())) {
        if (auto* panel = qobject_cast<Panel3D*>(object)) return new AccessiblePanel(panel);
    }
    return nullptr;
}

Observer& TheObserver() {
    static Observer observer;
    return observer;
}

}  // namespace

void Notify(QObject* object, QAccessible::Event type) {
    if (TheObserver()) TheObserver()(object, type);
}

void Install() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void SetObserver(Observer observer) { TheObserver() = std::move(observer); }

QString CardName(int card) {
    if (card < 1 || card > game::kDeckSize) return {};
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(kRankNames[game::RankOf(card) - 1]),
             QLatin1String(kSuitNames[game::SuitOf(card) - 1]));
}

}  // namespace ui::accessibility
