#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QVariant>
#include <QWidget>

#include "game/game.h"
#include "ui/box_names.h"
#include "ui/card_picture.h"
#include "ui/panel3d.h"

namespace ui::accessibility {

namespace {

const char* const kRankNames[] = {"ace",   "two",  "three", "four", "five",  "six", "seven",
                                  "eight", "nine", "ten",   "jack", "queen", "king"};
const char* const kSuitNames[] = {"clubs", "diamonds", "hearts", "spades"};

// The press is taken after the call returns: a click may open a modal
// question, and the screen reader that asked must not wait for its answer.
void PressLater(QWidget* widget) {
    if (widget->isEnabled()) QMetaObject::invokeMethod(widget, "clicked", Qt::QueuedConnection);
}

QStringList WithPress(QStringList names) {
    names.prepend(QAccessibleActionInterface::pressAction());
    return names;
}

class AccessibleCard : public QAccessibleWidget {
  public:
    explicit AccessibleCard(CardPicture* card) : QAccessibleWidget(card, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return card()->face() != 0 ? "face up" : "face down";
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }
    QStringList actionNames() const override { return WithPress(QAccessibleWidget::actionNames()); }
    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::pressAction()) {
            PressLater(card());
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    CardPicture* card() const { return static_cast<CardPicture*>(widget()); }
};

// A panel the player can click (a score box) is a button; the others are
// read-only figures. Both carry their caption as value text. Not a value
// interface: over AT-SPI that comes with Increase and Decrease actions,
// which a score does not have.
class AccessiblePanel : public QAccessibleWidget {
  public:
    explicit AccessiblePanel(Panel3D* panel) : QAccessibleWidget(panel) {}

    QAccessible::Role role() const override {
        return panel()->hasClickHandler() ? QAccessible::Button : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return panel()->caption();
        if (t == QAccessible::Name && panel()->accessibleName().isEmpty()) {
            return panel()->caption();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (panel()->hasClickHandler()) s.focusable = true;
        return s;
    }
    QStringList actionNames() const override {
        const QStringList names = QAccessibleWidget::actionNames();
        return panel()->hasClickHandler() ? WithPress(names) : names;
    }
    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::pressAction()) {
            if (panel()->hasClickHandler()) PressLater(panel());
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    Panel3D* panel() const { return static_cast<Panel3D*>(widget()); }
};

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

void Notify(QObject* object, QAccessible::Event type) {
    if (TheObserver()) TheObserver()(object, type);
}

QString Figure(const std::string& caption, const char* whenEmpty) {
    return caption.empty() ? QString::fromLatin1(whenEmpty) : QString::fromStdString(caption);
}

}  // namespace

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

TableDescription::TableDescription(QWidget* table) {
    auto panel = [table](const QString& name) { return table->findChild<Panel3D*>(name); };
    for (int p = 1; p <= 5; ++p) {
        cards_[p] = table->findChild<CardPicture*>(QStringLiteral("card_%1").arg(p));
    }
    for (int b = 1; b <= game::kBoxCount; ++b) boxes_[b] = panel(QStringLiteral("box_%1").arg(b));
    for (int c = 1; c <= 3; ++c) {
        subtotal_[c] = panel(QStringLiteral("subtotal_%1").arg(c));
        needed_[c] = panel(QStringLiteral("needed_%1").arg(c));
        bonus_[c] = panel(QStringLiteral("bonus_%1").arg(c));
        total1_[c] = panel(QStringLiteral("total1_%1").arg(c));
        total2_[c] = panel(QStringLiteral("total2_%1").arg(c));
    }
    player_ = panel(QStringLiteral("player_0"));
    grandtot_ = panel(QStringLiteral("grandtot"));
}

void TableDescription::name(QWidget* widget, const QString& text) {
    // Setting a name announces it; an unchanged one must stay quiet.
    if (widget == nullptr || widget->accessibleName() == text) return;
    widget->setAccessibleName(text);  // sends the name-changed event itself
    Notify(widget, QAccessible::NameChanged);
}

void TableDescription::value(Panel3D* panel, QString& last, const QString& caption) {
    if (panel == nullptr || caption == last) return;
    last = caption;
    bool ok = false;
    const int n = caption.trimmed().toInt(&ok);
    QAccessibleValueChangeEvent event(panel, ok ? QVariant(n) : QVariant(caption));
    QAccessible::updateAccessibility(&event);
    Notify(panel, QAccessible::ValueChanged);
}

void TableDescription::update(const game::Game& g) {
    for (int p = 1; p <= 5; ++p) {
        if (cards_[p] == nullptr) continue;
        const int shown = cards_[p]->face();
        name(cards_[p], shown != 0
                            ? QStringLiteral("Card %1, %2, face up").arg(p).arg(CardName(shown))
                            : QStringLiteral("Card %1, face down").arg(p));
    }

    for (int b = 1; b <= game::kBoxCount; ++b) {
        const int column = game::BoxColumn(b);
        const game::PanelState& state = g.view().box[b];
        const QString caption = QString::fromStdString(state.caption);
        QString text = QStringLiteral("%1, column %2, ").arg(RowName(game::BoxRow(b))).arg(column);
        bool isNumber = false;
        caption.trimmed().toInt(&isNumber);
        if (column > g.columnCount()) {
            text += QStringLiteral("not in play");
        } else if (caption.isEmpty()) {
            text += QStringLiteral("empty");
            if (state.enabled) text += QStringLiteral(", would score %1").arg(g.ScoreForBox(b));
        } else if (isNumber) {
            text += QStringLiteral("scored ") + caption.trimmed();
        } else {
            text += caption;
        }
        name(boxes_[b], text);
        value(boxes_[b], boxCaptions_[b], caption);
    }

    struct Total {
        const std::array<Panel3D*, 4>& panels;
        const std::array<game::PanelState, 4>& states;
        const char* label;
    };
    const Total totals[] = {{subtotal_, g.view().subtotal, "Subtotal"},
                            {needed_, g.view().needed, "Needed"},
                            {bonus_, g.view().bonus, "Bonus"},
                            {total1_, g.view().total1, "Upper total"},
                            {total2_, g.view().total2, "Lower total"}};
    int slot = 0;
    for (const Total& total : totals) {
        for (int c = 1; c <= 3; ++c, ++slot) {
            const std::string& caption = total.states[c].caption;
            // A column out of play shows its figures grey on grey: none to read.
            const QString figure =
                c > g.columnCount() ? QStringLiteral("not in play") : Figure(caption, "none");
            name(total.panels[c], QStringLiteral("%1, column %2, %3")
                                      .arg(QLatin1String(total.label))
                                      .arg(c)
                                      .arg(figure));
            value(total.panels[c], totalCaptions_[slot], QString::fromStdString(caption));
        }
    }

    name(player_, QStringLiteral("Player name ") + Figure(g.view().playerCaption, "not given"));
    name(grandtot_, QStringLiteral("Grand total ") + Figure(g.view().grandtot.caption, "0"));
    value(grandtot_, grandCaption_, QString::fromStdString(g.view().grandtot.caption));
}

}  // namespace ui::accessibility
