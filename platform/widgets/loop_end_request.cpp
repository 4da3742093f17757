/*
 * Turns bytes arriving on a descriptor into an ordinary exit of the Qt event loop.
 */
#include "platform/widgets/loop_end_request.h"

#include <unistd.h>

#include <QCoreApplication>

namespace quorva::platform {

std::unique_ptr<QSocketNotifier> EndLoopWhenReadable(int descriptor) {
  if (descriptor < 0) return nullptr;
  auto notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
  QObject::connect(notifier.get(), &QSocketNotifier::activated, [descriptor] {
    char bytes[64];
    // Reads until nothing is left, so the descriptor must be non-blocking; otherwise the read
    // after the last byte could wait.
    while (::read(descriptor, bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::exit(0);
  });
  return notifier;
}

}  // namespace quorva::platform
