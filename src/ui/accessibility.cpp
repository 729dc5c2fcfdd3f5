/*
 * Connects the game's own widgets to Qt's accessibility system and puts card numbers into words.
 * Install registers a factory that wraps card pictures and panels in their accessible interfaces,
 * while Notify passes events to a single replaceable observer.
 */
#include "ui/accessibility.h"

#include <QAccessible>
#include <QCoreApplication>

#include "game/game.h"
#include "ui/accessible_card.h"
#include "ui/accessible_panel.h"
#include "ui/card_picture.h"
#include "ui/panel3d.h"

namespace ui::accessibility {

namespace {

// Indexed by rank minus 1. The macro only marks the words for translation; CardName does the
// lookup.
const char* const kRankNames[] = {
    QT_TRANSLATE_NOOP("Accessibility", "ace"),   QT_TRANSLATE_NOOP("Accessibility", "two"),
    QT_TRANSLATE_NOOP("Accessibility", "three"), QT_TRANSLATE_NOOP("Accessibility", "four"),
    QT_TRANSLATE_NOOP("Accessibility", "five"),  QT_TRANSLATE_NOOP("Accessibility", "six"),
    QT_TRANSLATE_NOOP("Accessibility", "seven"), QT_TRANSLATE_NOOP("Accessibility", "eight"),
    QT_TRANSLATE_NOOP("Accessibility", "nine"),  QT_TRANSLATE_NOOP("Accessibility", "ten"),
    QT_TRANSLATE_NOOP("Accessibility", "jack"),  QT_TRANSLATE_NOOP("Accessibility", "queen"),
    QT_TRANSLATE_NOOP("Accessibility", "king")};
const char* const kSuitNames[] = {
    QT_TRANSLATE_NOOP("Accessibility", "clubs"), QT_TRANSLATE_NOOP("Accessibility", "diamonds"),
    QT_TRANSLATE_NOOP("Accessibility", "hearts"), QT_TRANSLATE_NOOP("Accessibility", "spades")};

// Qt asks with the object's class name and then those of its base classes, so an exact match also
// serves subclasses. A null result lets Qt try further; a returned interface belongs to Qt.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String(CardPicture::staticMetaObject.className())) {
        if (auto* card = qobject_cast<CardPicture*>(object)) return new AccessibleCard(card);
    }
    if (className == QLatin1String(Panel3D::staticMetaObject.className())) {
        if (auto* panel = qobject_cast<Panel3D*>(object)) return new AccessiblePanel(panel);
    }
    return nullptr;
}

// Created on first use, so it does not depend on the order in which static objects are
// initialised.
Observer& TheObserver() {
    static Observer observer;
    return observer;
}

}  // namespace

// Without an observer the event is dropped here.
void Notify(QObject* object, QAccessible::Event type) {
    if (TheObserver()) TheObserver()(object, type);
}

void Install() {
    // The static initialiser runs once, so repeated calls register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void SetObserver(Observer observer) { TheObserver() = std::move(observer); }

QString CardName(int card) {
    // Guards the array lookups below. Rank 12 with suit 3 reads entries 11 and 2, giving "queen of
    // hearts".
    if (card < 1 || card > game::kDeckSize) return {};
    //: A card's name: %1 its rank ("queen"), %2 its suit ("hearts").
    return QCoreApplication::translate("Accessibility", "%1 of %2")
        .arg(QCoreApplication::translate("Accessibility", kRankNames[game::RankOf(card) - 1]),
             QCoreApplication::translate("Accessibility", kSuitNames[game::SuitOf(card) - 1]));
}

}  // namespace ui::accessibility
