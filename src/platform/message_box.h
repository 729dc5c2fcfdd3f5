#pragma once

#include <string>

namespace platform {

// Message-box styles and the answer the game looks at.
constexpr int kStyleYesNo = 4;
constexpr int kStyleStop = 16;
constexpr int kStyleQuestion = 36;  // Yes/No with the question icon
constexpr int kStyleExclamation = 48;
constexpr int kStyleInformation = 64;
// Added to a Yes/No style: No is the default button, for a question whose Yes
// loses the player's data.
constexpr int kStyleDefaultNo = 256;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;
constexpr int kAnswerOk = 1;

// The one way the core code tells the player something or asks a question.
// Lines inside `text` are separated by '\n'. Returns kAnswerYes for Yes.
class MessageBoxPort {
  public:
    virtual ~MessageBoxPort() = default;
    virtual int MessageBox(const std::string& text, const std::string& title, int style) = 0;
};

}  // namespace platform
