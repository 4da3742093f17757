#pragma once
// A close asked from outside the window's thread. A signal handler may not
// touch Qt: it writes a byte to a pipe, and the window's thread, woken by
// the byte, ends the event loop as 終了 does.

#include <QSocketNotifier>
#include <memory>

namespace quorva::platform {

// Ends the event loop with status 0 when descriptor becomes readable,
// reading what came. Nothing for a descriptor below 0.
std::unique_ptr<QSocketNotifier> EndLoopWhenReadable(int descriptor);

}  // namespace quorva::platform
