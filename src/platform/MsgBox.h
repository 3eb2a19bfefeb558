#pragma once
// The modal message box.
#include <QString>
#include <functional>

namespace orsolan {

// Shows `text` in a modal message box and returns when the user dismisses it. CR
// (character 13) breaks the text into lines.
void MsgBox(const QString& text);

// Replaces what MsgBox does (for tests, which see the text instead of a dialog);
// returns the handler in use before. An empty handler restores the message box.
using MsgBoxHandler = std::function<void(const QString&)>;
MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler);

}  // namespace orsolan
