/*
 * Reports a failed table or view operation to the user in Spanish and hands the caller a severity.
 * Both throw methods fill the ErrorStatus, if Init was given one, before the box opens, then pass
 * their text to show(). That keeps the text, adds the running procedure's name and goes through
 * message().
 */
#include "framework/window/error_manager.hpp"

#include "framework/window/message_box.hpp"
#include "framework/window/window_manager.hpp"

namespace qaru {

namespace {
const char* verbOf(TableError k) {
  switch (k) {
    case TableError::Open:
      return "abrir";
    case TableError::Create:
      return "crear";
    case TableError::Read:
      return "leer";
    case TableError::Write:
      return "grabar en";
    case TableError::Delete:
      return "borrar en";
    case TableError::Close:
      return "cerrar";
    case TableError::Statement:
      return "consultar";
  }
  return "usar";
}
}  // namespace

Level ErrorManager::show(const std::string& text) {
  lastMessage_ = text;
  std::string full = text;
  // Only the box gets the procedure line, so lastMessage() returns the text without it.
  if (!procedureName_.empty()) full += "|Procedimiento: " + procedureName_;
  message(full, "Error", MessageIcon::Hand, buttons::kOk);
  return Level::Notify;
}

Level ErrorManager::ThrowFile(TableError kind, std::string_view table, std::string_view detail) {
  if (status_) {
    // One is added so that 0 stays free for no error: Open is 1, Read 3, Statement 7.
    status_->code = static_cast<int>(kind) + 1;
    status_->message = std::string(detail);
    status_->table = std::string(table);
  }
  std::string text =
      "No se pudo " + std::string(verbOf(kind)) + " la tabla " + std::string(table) + ".";
  if (!detail.empty()) {
    // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "text" + std::string.
    text += '|';
    text += detail;
  }
  show(text);
  // The kind decides the level here, so what show() returns is dropped.
  return kind == TableError::Open || kind == TableError::Create ? Level::Fatal : Level::Notify;
}

Level ErrorManager::ThrowView(std::string_view view, std::string_view detail) {
  if (status_) {
    status_->code = static_cast<int>(TableError::Read) + 1;
    status_->message = std::string(detail);
    status_->table = std::string(view);
  }
  std::string text = "No se pudo leer la vista " + std::string(view) + ".";
  if (!detail.empty()) {
    // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "text" + std::string.
    text += '|';
    text += detail;
  }
  return show(text);
}

}  // namespace qaru
