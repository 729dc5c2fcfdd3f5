#pragma once

#include <string>

#include "platform/message_box.h"

class QWidget;

namespace platform {

// Modal Qt message boxes for the game's questions and warnings.
// Styles 4, 16, 36, 48 and 64; answers 6 (Yes), 7 (No) and 1 (OK).
class QtMessageBox : public MessageBoxPort {
  public:
    explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
    int MessageBox(const std::string& text, const std::string& title, int style) override;

  private:
    QWidget* parent_;
};

}  // namespace platform
