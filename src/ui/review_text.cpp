/*
 * Puts a finished review into translated sentences for reading as plain text or beside the cards.
 * ReviewInWords builds the whole text and calls DecisionInWords for each decision, which in turn
 * words the kept cards through KeptInWords and the loss through Worth. Nothing is stored between
 * calls, so each result depends on the arguments and the language in use. The phrases here are
 * looked up under one context, "ui::Review", which must match the markers in the table of plurals.
 */
#include "ui/review_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <bit>

#include "game/card.h"
#include "ui/accessibility.h"
#include "ui/box_names.h"
#include "ui/coach_window.h"

namespace ui {

namespace {

QString RankPlural(int rank) {
    // The rank is the index, from 1 for aces to 13 for kings, with an empty filler at 0; the index
    // isn't checked. The macro only marks each word for the translation tools, and the lookup
    // happens on return, so a change of language is followed even though the table is static.
    static const char* const kPlurals[] = {"",
                                           QT_TRANSLATE_NOOP("ui::Review", "aces"),
                                           QT_TRANSLATE_NOOP("ui::Review", "twos"),
                                           QT_TRANSLATE_NOOP("ui::Review", "threes"),
                                           QT_TRANSLATE_NOOP("ui::Review", "fours"),
                                           QT_TRANSLATE_NOOP("ui::Review", "fives"),
                                           QT_TRANSLATE_NOOP("ui::Review", "sixes"),
                                           QT_TRANSLATE_NOOP("ui::Review", "sevens"),
                                           QT_TRANSLATE_NOOP("ui::Review", "eights"),
                                           QT_TRANSLATE_NOOP("ui::Review", "nines"),
                                           QT_TRANSLATE_NOOP("ui::Review", "tens"),
                                           QT_TRANSLATE_NOOP("ui::Review", "jacks"),
                                           QT_TRANSLATE_NOOP("ui::Review", "queens"),
                                           QT_TRANSLATE_NOOP("ui::Review", "kings")};
    return QCoreApplication::translate("ui::Review", kPlurals[rank]);
}

// Rounds to one decimal: a loss of 3.14 reads "3.1 points" when exact and "about 3.1 points" when
// estimated. DecisionInWords calls it only for losses above zero.
QString Worth(double points, bool exact) {
    const QString n = QString::number(points, 'f', 1);
    return exact ? QCoreApplication::translate("ui::Review", "%1 points").arg(n)
                 : QCoreApplication::translate("ui::Review", "about %1 points").arg(n);
}

}  // namespace

QString CardsInShort(const std::array<int, 5>& hand) {
    QStringList cards;
    for (int c : hand) cards << CardName(c);
    return cards.join(QLatin1Char(' '));
}

QString KeptInWords(const std::array<int, 5>& hand, int keep) {
    // Only the five card bits count. With 0 and 31 answered first, one to four cards remain below,
    // so front() always has a card to return.
    keep &= 31;
    if (keep == 0) return QCoreApplication::translate("ui::Review", "nothing");
    if (keep == 31) return QCoreApplication::translate("ui::Review", "all five cards");
    // Collected in hand order: keep 5 is binary 00101 and takes hand[0] and hand[2].
    std::vector<int> kept;
    for (int i = 0; i < 5; ++i)
        if (keep >> i & 1) kept.push_back(hand[i]);
    if (kept.size() == 1)
        return QCoreApplication::translate("ui::Review", "the %1 alone")
            .arg(accessibility::CardName(kept.front()));
    // At least two cards are left here. Each is compared with the first, and a single odd rank
    // sends the hand to the list of names at the end.
    bool sameRank = true;
    for (int c : kept) sameRank = sameRank && game::RankOf(c) == game::RankOf(kept.front());
    const QString plural = RankPlural(game::RankOf(kept.front()));
    if (sameRank && kept.size() == 2)
        return QCoreApplication::translate("ui::Review", "the pair of %1").arg(plural);
    if (sameRank && kept.size() == 3)
        return QCoreApplication::translate("ui::Review", "three %1").arg(plural);
    if (sameRank && kept.size() == 4)
        return QCoreApplication::translate("ui::Review", "four %1").arg(plural);
    // The last name is split off so that "and" comes before it: three cards read "the A, the B and
    // the C", two read "the A and the B". The separator carries its own "the" because the pattern
    // supplies only the first and last.
    QStringList names;
    for (int c : kept) names << accessibility::CardName(c);
    const QString last = names.takeLast();
    return QCoreApplication::translate("ui::Review", "the %1 and the %2")
        .arg(names.join(QCoreApplication::translate("ui::Review", ", the ")), last);
}

QString PointsInWords(double points, bool exact) {
    // No loss is no loss, estimated or not.
    if (points <= 0) return QStringLiteral("0");
    const QString n = QString::number(points, 'f', 1);
    return exact ? n : QCoreApplication::translate("ui::Review", "about %1").arg(n);
}

QString DecisionInWords(const coach::Decision& d) {
    // An entry is told by its boxes and scores, any other decision by its keep masks. Both
    // branches build the player's half first and then add the coach's verdict.
    if (d.kind == coach::DecisionKind::kEntry) {
        const QString played =
            QCoreApplication::translate("ui::Review", "You entered the hand in %1 for %2 points")
                .arg(BoxName(d.playerBox))
                .arg(d.playerScore);
        // The loss alone picks the ending; the two boxes aren't compared.
        if (d.loss <= 0)
            return played + QCoreApplication::translate("ui::Review",
                                                        "; the coach would have done the same.");
        return played + QCoreApplication::translate(
                            "ui::Review", "; %1 (%2 points) was worth %3 more on average.")
                            .arg(BoxName(d.coachBox))
                            .arg(d.coachScore)
                            .arg(Worth(d.loss, d.exact));
    }
    const QString draws =
        d.drawsLeft == 1
            ? QCoreApplication::translate("ui::Review", "1 draw left")
            : QCoreApplication::translate("ui::Review", "%1 draws left").arg(d.drawsLeft);
    // Keeping all five cards means no card is changed, so it is told as stopping, here and for the
    // coach below.
    const QString played =
        d.playerKeep == 31
            ? QCoreApplication::translate("ui::Review", "With %1 you stopped drawing").arg(draws)
            : QCoreApplication::translate("ui::Review", "With %1 you kept %2")
                  .arg(draws, KeptInWords(d.hand, d.playerKeep));
    if (d.loss <= 0)
        return played +
               QCoreApplication::translate("ui::Review", "; the coach would have done the same.");
    const QString better = d.coachKeep == 31
                               ? QCoreApplication::translate("ui::Review", "stopping there")
                               : QCoreApplication::translate("ui::Review", "keeping %1")
                                     .arg(KeptInWords(d.hand, d.coachKeep));
    return played + QCoreApplication::translate("ui::Review", "; %1 was worth %2 more on average.")
                        .arg(better, Worth(d.loss, d.exact));
}

QString ReviewInWords(const coach::Review& r, int columnCount) {
    QStringList lines;
    const int boxes = 13 * columnCount;
    // Boxes are numbered from 1, so the count skips filled[0] and stops after the columns in play:
    // two columns cover filled[1] to filled[26].
    const int played = static_cast<int>(std::count(r.playerSheet.filled.begin() + 1,
                                                   r.playerSheet.filled.begin() + 1 + boxes, true));
    lines << QCoreApplication::translate(
                 "ui::Review",
                 "Your total: %1 (%2 of %3 boxes filled). The coach's total on the same deals: %4 "
                 "(%5 hands).")
                 .arg(r.playerSheet.GrandTotal())
                 .arg(played)
                 .arg(boxes)
                 .arg(r.coachSheet.GrandTotal())
                 .arg(r.coachHands);
    lines << QCoreApplication::translate(
                 "ui::Review", "Expected points lost: %1 over %2 decisions, %3 a decision.")
                 .arg(PointsInWords(r.totalLoss, r.exact))
                 .arg(r.decisions.size())
                 .arg(PointsInWords(r.averageLoss, r.exact));
    if (r.biggest.empty()) {
        lines << QCoreApplication::translate("ui::Review", "Every choice was the coach's own.");
    } else {
        lines << QCoreApplication::translate("ui::Review", "The biggest losses:");
        // The entries of biggest are indexes into decisions, not decisions themselves, and their
        // order is kept.
        for (int i : r.biggest) {
            const coach::Decision& d = r.decisions[i];
            lines << QCoreApplication::translate("ui::Review", "Hand %1 (%2): %3")
                         .arg(d.turn)
                         .arg(CardsInShort(d.hand), DecisionInWords(d));
        }
    }
    lines << QCoreApplication::translate("ui::Review", "Every decision:");
    // Goes through the decisions in their stored order, so those listed among the biggest losses
    // appear here a second time.
    for (const coach::Decision& d : r.decisions)
        lines << QCoreApplication::translate("ui::Review", "Hand %1 (%2): %3")
                     .arg(d.turn)
                     .arg(CardsInShort(d.hand), DecisionInWords(d));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace ui
