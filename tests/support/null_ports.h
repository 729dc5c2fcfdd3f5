#pragma once

#include <string>

#include "game/ports.h"
#include "platform/message_box.h"
#include "support/scripted_message_box.h"

namespace testsupport {

// The outside world for a game that has no main window: nothing is drawn,
// played or opened, the clock stands still, and every message box goes to
// `messages`, which records it and answers from its queue or with `answer`.
class NullPorts : public game::Ports {
  public:
    explicit NullPorts(int answer = platform::kAnswerYes) { messages.defaultAnswer = answer; }

    int MessageBox(const std::string& text, const std::string& title, int style) override {
        return messages.MessageBox(text, title, style);
    }
    void ShowCardFace(int, int) override {}
    void ShowCardBack(int, int) override {}
    void PlaySound(const std::string&) override {}
    void ShowHighScoreWindow() override {}
    void ShowNameDialog() override {}
    void ShowValuesDialog() override {}
    void ShowHelp(const std::string&) override {}
    std::string CurrentDate() override { return "01/06/24"; }
    std::string CurrentTime() override { return "12:34"; }

    ScriptedMessageBox messages;
};

}  // namespace testsupport
