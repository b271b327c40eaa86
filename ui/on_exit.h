#pragma once

#include <utility>

namespace ui {

// Runs an action when the scope it stands in ends, whether the scope ran to its end or an
// error ended it part-way: for what must follow the state a handler leaves behind either way.
//   const ui::OnExit describe([this] { updateTriangleDrawing(); });
template<typename Action>
class OnExit
{
public:
    explicit OnExit(Action action) : m_action(std::move(action)) { }
    ~OnExit() { m_action(); }

    OnExit(const OnExit &) = delete;
    OnExit &operator=(const OnExit &) = delete;

private:
    Action m_action;
};

} // namespace ui
