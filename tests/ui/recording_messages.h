#pragma once

#include "ui/message_service.h"

#include <vector>

// Records the boxes a window would show, as the user would read them, and answers each at once.
class RecordingMessages : public ui::MessageService
{
public:
    std::vector<ui::MessageBoxContent> boxes;

protected:
    void present(QWidget *, const ui::MessageBoxContent &box) override { boxes.push_back(box); }
};
