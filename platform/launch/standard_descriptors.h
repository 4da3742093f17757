#pragma once
// The standard descriptors a program was started with, made its own. A
// program started with its output closed (`>&- 2>&-`, as some launchers
// and scripts do) would give descriptors 1 and 2 to the first files and
// pipes it opens, and its messages would be written into them.

namespace quorva::platform {

// Opens /dev/null on standard input, output and error that are closed, and
// gives the program's own messages a standard error that never blocks: on
// a pipe nobody reads or a terminal held with Ctrl+S, a message is lost
// and the program goes on. Descriptor 2 itself stays as it was for the
// programs it starts. Call first in main.
void OwnStandardDescriptors();

}  // namespace quorva::platform
