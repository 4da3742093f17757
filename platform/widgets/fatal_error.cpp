/*
 * Reports the error on stderr first, then in a modeless call whose box ends the event loop when it
 * finishes.
 */
#include "platform/widgets/fatal_error.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace quorva::platform {

void EndWithError(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
               message.c_str());
  auto* box = new QMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(),
                              QString::fromUtf8(message.data(), qsizetype(message.size())));
  // The box outlives this function, so it is on the heap and deletes itself when closed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  QObject::connect(box, &QMessageBox::finished, [] { QCoreApplication::exit(1); });
  box->show();
}

}  // namespace quorva::platform
