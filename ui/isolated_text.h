#pragma once

#include "core/isolated_text.h"

#include <QString>

namespace ui {

// A user's text as it may stand inside a message: core::isolatedText for the window's strings.
inline QString isolatedText(const QString &text)
{
    return QString::fromStdString(core::isolatedText(text.toStdString()));
}

} // namespace ui
