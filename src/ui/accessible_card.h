#pragma once

#include <QAccessibleWidget>

namespace ui {
class CardPicture;
}

namespace ui::accessibility {

// A card on the table: a button that reads "face up" or "face down".
class AccessibleCard : public QAccessibleWidget {
  public:
    explicit AccessibleCard(CardPicture* card);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

  private:
    CardPicture* card() const;
};

}  // namespace ui::accessibility
