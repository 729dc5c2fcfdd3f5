#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace testsupport {

// Records every message box and answers from a queue; with the queue empty it
// answers `defaultAnswer` (Yes unless changed).
class ScriptedMessageBox : public platform::MessageBoxPort {
  public:
    struct Call {
        std::string text;
        std::string title;
        int style = 0;
        bool operator==(const Call&) const = default;
    };

    int MessageBox(const std::string& text, const std::string& title, int style) override {
        calls.push_back({text, title, style});
        if (answers.empty()) return defaultAnswer;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void Answer(int answer) { answers.push_back(answer); }

    std::vector<Call> calls;
    std::deque<int> answers;
    int defaultAnswer = platform::kAnswerYes;
};

}  // namespace testsupport
