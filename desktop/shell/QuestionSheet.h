#pragma once

#include "desktop/shell/Sheet.h"

namespace desktop::shell {

/// A question with two buttons, whose nodes are named after their captions: "store_buy".
class QuestionSheet : public Sheet {
public:
    struct Texts {
        std::string title;
        std::string question;
        std::string note;
        std::string yes;
        std::string no;
    };

    QuestionSheet(const std::string& name, const Texts& texts, Answer answer);

private:
    void addChoice(const std::string& caption, const std::string& frame, float x, bool yes);
};

}  // namespace desktop::shell
