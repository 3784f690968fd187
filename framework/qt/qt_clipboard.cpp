/*
 * Passes UTF-8 text to and from the system clipboard, keeping no copy; the constructor runs first
 * because QGuiApplication::clipboard() needs an application object.
 */
#include "framework/qt/qt_clipboard.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "framework/qt/qt_app.hpp"

namespace qaru::qt {

QtClipboard::QtClipboard() { ensureApplication(); }

void QtClipboard::setText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string QtClipboard::text() const {
  return QGuiApplication::clipboard()->text().toStdString();
}

}  // namespace qaru::qt
