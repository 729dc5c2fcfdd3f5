#pragma once

#include <QColor>
#include <QString>

#include "ui/click_area.h"

namespace ui {

// A flat panel with a caption and a thin 3-D bevel, like the score boxes of a
// classic 3-D control pack. It emits clicked() on a left click while enabled.
// The caption is drawn in textColor() whether the panel is enabled or not; a
// caption too long for the panel ends in "…".
class Panel3D : public ClickArea {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

  public:
    explicit Panel3D(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);

    // A score the box would get, drawn in light grey while the caption is
    // empty. Never part of the caption.
    QString preview() const { return preview_; }
    void setPreview(const QString& preview);
    // The keyboard cursor: a blue frame inside the bevel.
    bool cursorShown() const { return cursorShown_; }
    void setCursorShown(bool shown);

    QSize sizeHint() const override;

    // Whether anything listens to clicked(): a screen reader is offered a
    // press only on panels that do something when pressed.
    bool hasClickHandler() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    QColor backColor_ = Qt::white;
    QColor textColor_ = Qt::black;
    QString preview_;
    bool cursorShown_ = false;
};

}  // namespace ui
