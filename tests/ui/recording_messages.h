#pragma once

#include "ui/message_service.h"

#include <vector>

// Records the boxes a window would show, as the user would read them, and answers each at once:
// a question with `yes`, so that left as it starts it replaces nothing.
class RecordingMessages : public ui::MessageService
{
public:
    std::vector<ui::MessageBoxContent> boxes;
    std::vector<ui::MessageBoxContent> questions;
    bool yes = false;

protected:
    void present(QWidget *, const ui::MessageBoxContent &box) override { boxes.push_back(box); }
    bool ask(QWidget *, const ui::MessageBoxContent &box) override
    {
        questions.push_back(box);
        return yes;
    }
};
