#pragma once

// What a screen reader learns about the table: every card, score box and
// total panel gets a name that says what it shows, a role, a value and, for
// the ones a player clicks, a press action.

#include <QAccessible>
#include <QString>
#include <functional>

namespace ui::accessibility {

// Gives cards and 3-D panels their accessible interfaces, everywhere in the
// program. Safe to call more than once.
void Install();

// Told of every change the table announces to a screen reader. Tests watch
// through it: without a screen reader listening Qt sends nothing.
using Observer = std::function<void(QObject*, QAccessible::Event)>;
void SetObserver(Observer observer);

// "queen of hearts" for card 38; empty outside 1..52.
QString CardName(int card);

// Tells the observer of a change announced to the screen reader.
void Notify(QObject* object, QAccessible::Event type);

}  // namespace ui::accessibility
