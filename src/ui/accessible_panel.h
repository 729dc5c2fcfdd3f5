#pragma once

#include <QAccessibleWidget>

namespace ui {
class Panel3D;
}

namespace ui::accessibility {

// A panel the player can click (a score box) is a button; the others are
// read-only figures. Both carry their caption as value text. Not a value
// interface: over AT-SPI that comes with Increase and Decrease actions,
// which a score does not have.
class AccessiblePanel : public QAccessibleWidget {
  public:
    explicit AccessiblePanel(Panel3D* panel);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

  private:
    Panel3D* panel() const;
};

}  // namespace ui::accessibility
