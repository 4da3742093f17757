/*
 * Both entry points share a helper that writes the text to stderr and builds a parentless message
 * box; they show it without blocking, so the caller's code runs on.
 */
#include "platform/widgets/fatal_error.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace quorva::platform {
namespace {

QMessageBox* Tell(QMessageBox::Icon icon, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
               message.c_str());
  auto* box = new QMessageBox(icon, QCoreApplication::applicationName(),
                              QString::fromUtf8(message.data(), qsizetype(message.size())));
  // With no parent to own it, the box has to delete itself when closed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  return box;
}

}  // namespace

void EndWithError(const std::string& message) {
  QMessageBox* box = Tell(QMessageBox::Critical, message);
  box->setWindowModality(Qt::ApplicationModal);
  // The exit waits for the box to finish, so the message can be read first.
  QObject::connect(box, &QMessageBox::finished, [] { QCoreApplication::exit(1); });
  box->show();
}

void ShowWarning(const std::string& message) {
  Tell(QMessageBox::Warning, message)->show();
}

}  // namespace quorva::platform
