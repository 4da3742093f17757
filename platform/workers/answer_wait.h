#pragma once
// How long the window's thread waits for answers from workers. A call on a
// healthy disk answers well within the bound, so the window shows its answer
// at once; one that misses it is shown when it comes. The waits of one
// action of the user's share a single bound once one has missed: entering a
// folder on a dead disk is held up once, not by each of its calls in turn.

#include <chrono>

namespace quorva::platform {

// Well under what a person notices, well over what a healthy disk takes.
inline constexpr std::chrono::milliseconds kAnswerBound{50};

// An action of the user's begins on this thread: its first wait has the
// whole bound again.
void BeginAction();

// How long a wait on this thread may take now: the rest of the bound
// that the first wait since an answer came in time began.
std::chrono::nanoseconds WaitAllowed();

// A wait on this thread ended, with its answer or without.
void WaitEnded(bool answered);

}  // namespace quorva::platform
