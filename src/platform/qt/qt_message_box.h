#pragma once

#include <QtGlobal>
#include <functional>
#include <string>

#include "platform/message_box.h"

class QWidget;

namespace platform {

// Modal Qt message boxes for the game's questions and warnings.
// Styles 4, 16, 36, 48 and 64; answers 6 (Yes), 7 (No) and 1 (OK).
class QtMessageBox : public MessageBoxPort {
  public:
    // `iconScale` gives how much larger than the classic 32 pixels the icon
    // is drawn (the windows' zoom); without it, or at 1, the style's icon.
    explicit QtMessageBox(QWidget* parent = nullptr, std::function<qreal()> iconScale = {})
        : parent_(parent), iconScale_(std::move(iconScale)) {}
    int MessageBox(const std::string& text, const std::string& title, int style) override;

  private:
    QWidget* parent_;
    std::function<qreal()> iconScale_;
};

}  // namespace platform
