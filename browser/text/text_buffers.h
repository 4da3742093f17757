#pragma once
// Buffers of the text preview, used again once nobody holds them. A fresh
// buffer of a few MiB costs a page fault for every 4 KiB and a pass of
// zeroes on every click, more than reading and decoding into it; a buffer
// given back keeps its pages. Only what every holder has let go is kept, so
// nothing taken from here is freed under anyone. From any thread.

#include <cstddef>
#include <string>
#include <vector>

#include "browser/text/text_lines.h"

namespace quorva {

// Buffers under this many bytes are neither kept nor handed out: a small
// one costs little to make.
inline constexpr std::size_t kSmallestKeptBuffer = std::size_t{64} << 10;

// A string of at least size bytes to be written over: a kept one holds
// whatever it last held, and only what it grows by is filled.
std::string TakeTextBuffer(std::size_t size);

// Keeps buffer for a later TakeTextBuffer while there is room, else frees
// it.
void GiveTextBuffer(std::string buffer);

// An empty list of lines with room for at least count.
std::vector<LineSpan> TakeLineBuffer(std::size_t count);
void GiveLineBuffer(std::vector<LineSpan> lines);

}  // namespace quorva
