/*
 * Shows window models as Qt windows and turns the waiting for their events into nested event
 * loops. Opening a model pushes a view onto views_, whose last entry is the newest window and the
 * parent for message boxes and file dialogs. nextEvent() then blocks on the view of the model it
 * is given, while pollEvent() only lets Qt work briefly. Closing writes the window's place back to
 * its model before the view is deleted. The driver owns the views but not the models.
 */
#include "framework/qt/qt_window_driver.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "framework/qt/qt_app.hpp"
#include "framework/qt/window_view.hpp"
#include "framework/window/window.hpp"
#include "framework/window/window_error.hpp"

namespace qaru::qt {
namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Asterisk: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Hand: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

struct ButtonPair {
  int bit;
  QMessageBox::StandardButton qt;
  const char* text;  // the system speaks Spanish whatever Qt's own language
};
// message() uses this table both to build the buttons and to translate the clicked one back, so a
// bit absent here gets no button.
const ButtonPair kButtonPairs[] = {
    {buttons::kOk, QMessageBox::Ok, "Aceptar"},
    {buttons::kYes, QMessageBox::Yes, "&Sí"},
    {buttons::kNo, QMessageBox::No, "&No"},
    {buttons::kAbort, QMessageBox::Abort, "&Anular"},
    {buttons::kRetry, QMessageBox::Retry, "&Reintentar"},
    {buttons::kIgnore, QMessageBox::Ignore, "&Omitir"},
    {buttons::kCancel, QMessageBox::Cancel, "Cancelar"},
    {buttons::kHelp, QMessageBox::Help, "Ay&uda"},
};

// The answer when the person closes the box without a button: Cancel, then
// No, where offered; otherwise the default.
int escapeAnswer(const MessageBox& box) {
  if (box.buttons & buttons::kCancel) return buttons::kCancel;
  if (box.buttons & buttons::kNo) return buttons::kNo;
  return box.effectiveDefault();
}

}  // namespace

QtWindowDriver::QtWindowDriver() { ensureApplication(); }

// Newest first, so a view is deleted before the one it was opened over.
QtWindowDriver::~QtWindowDriver() {
  for (auto it = views_.rbegin(); it != views_.rend(); ++it) delete *it;
}

void QtWindowDriver::addImageFolder(const std::string& folder) { imageFolders_.push_back(folder); }

std::string QtWindowDriver::findImage(const std::string& name) const {
  if (name.empty()) return {};
  const QString file = QString::fromStdString(name);
  auto found = [](const QString& path) { return path.toStdString(); };
  if (QFileInfo(file).isAbsolute()) return QFileInfo::exists(file) ? found(file) : std::string();
  for (const std::string& folder : imageFolders_) {
    const QDir dir(QString::fromStdString(folder));
    // The exact name wins within a folder, but folder order comes first: "CANCELAR.ICO" in the
    // first folder is taken before "cancelar.ico" in the second.
    if (dir.exists(file)) return found(dir.filePath(file));
    // Layouts were written on a system whose file names ignore case.
    for (const QString& entry : dir.entryList(QDir::Files)) {
      if (entry.compare(file, Qt::CaseInsensitive) == 0) return found(dir.filePath(entry));
    }
  }
  // The last resort is the name relative to the process's working directory.
  return QFileInfo::exists(file) ? found(file) : std::string();
}

WindowView* QtWindowDriver::viewOf(const Window& w) const {
  for (WindowView* view : views_) {
    // Models are matched by address, so a copy of an open window finds no view.
    if (&view->window() == &w) return view;
  }
  return nullptr;
}

void QtWindowDriver::windowOpened(Window& w) {
  // Read before the push_back below, or the new view would be given itself as the one underneath.
  QWidget* below = views_.empty() ? nullptr : views_.back();
  auto* view = new WindowView(w, [this](const std::string& name) { return QString::fromStdString(findImage(name)); }, below);
  view->setWindowModality(Qt::ApplicationModal);
  views_.push_back(view);
  view->show();
  view->raise();
  view->activateWindow();
  view->refreshAll();
}

void QtWindowDriver::windowClosed(Window& w) noexcept {
  for (auto it = views_.begin(); it != views_.end(); ++it) {
    if (&(*it)->window() != &w) continue;
    WindowView* view = *it;
    // The iterator is invalid after this, hence the pointer taken first. From here viewOf() no
    // longer finds the window.
    views_.erase(it);
    try {
      // Where the person left the window is what the settings keep: the
      // client area's place, which is what the window is put back at.
      const DialogUnits& units = view->units();
      const QPoint at = view->geometry().topLeft();
      Rect r = w.position();
      // Detached before setPosition(), so the model has no observer to notify while its view is
      // being taken down.
      w.setObserver(nullptr);
      // Pixels back to layout units, rounded: x = 100 with 1.5 pixels per unit is 66.67 and is
      // stored as 67.
      r.x = int(at.x() / units.x + 0.5);
      r.y = int(at.y() / units.y + 0.5);
      w.setPosition(r);
    } catch (...) {
      // Closing must go on even when the model refuses the position.
    }
    view->hide();
    delete view;
    return;
  }
}

Event QtWindowDriver::nextEvent(Window& top) {
  WindowView* view = viewOf(top);
  if (view == nullptr) throw WindowError("La ventana " + top.describe() + " no está abierta");
  Event e;
  for (;;) {
    // Events waiting on the view go before those posted to the model; both are checked again after
    // every wake-up.
    if (view->hasEvent()) return view->takeEvent();
    if (top.takePosted(e)) return e;
    QEventLoop loop;
    view->setEventListener([&loop] { loop.quit(); });
    const int ended = loop.exec();
    // The listener refers to the local loop, so it must be removed before that loop goes out of
    // scope.
    view->setEventListener(nullptr);
    // The application is quitting and no loop will wait any more: the window
    // is asked to close, so the managers unwind instead of spinning.
    if (ended < 0 && !view->hasEvent()) return {EventKind::CloseWindow, 0, 0};
  }
}

std::optional<Event> QtWindowDriver::pollEvent(Window& top) {
  // Handles what is pending, for at most about 20 ms, and does not wait for something to arrive.
  QApplication::processEvents(QEventLoop::AllEvents, 20);
  // Looked up after the processing, which may run handlers; a window without a view yields no
  // event here, where nextEvent() throws.
  WindowView* view = viewOf(top);
  if (view != nullptr && view->hasEvent()) return view->takeEvent();
  return std::nullopt;
}

std::optional<std::string> QtWindowDriver::chooseFile(const std::string& caption,
                                                     const std::string& start) {
  QWidget* over = views_.empty() ? nullptr : views_.back();
  // Qt's own dialog: it speaks Spanish with Qt's translations.
  const QString chosen = QFileDialog::getSaveFileName(
      over, QString::fromStdString(caption), QString::fromStdString(start), QString(), nullptr,
      QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  // An empty name means the dialog was cancelled. An existing file is returned without any
  // question about overwriting it.
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

int QtWindowDriver::message(const MessageBox& box) {
  QWidget* over = views_.empty() ? nullptr : views_.back();
  QMessageBox dialog(over);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setWindowTitle(QString::fromStdString(box.caption));
  QStringList lines;
  for (const std::string& line : box.lines()) lines << QString::fromStdString(line);
  dialog.setText(lines.join('\n'));
  dialog.setIcon(qtIcon(box.icon));
  // A box that names no buttons still gets Aceptar.
  const int offered = box.buttons != 0 ? box.buttons : buttons::kOk;
  QMessageBox::StandardButtons set;
  for (const ButtonPair& pair : kButtonPairs) {
    if (offered & pair.bit) set |= pair.qt;
  }
  dialog.setStandardButtons(set);
  for (const ButtonPair& pair : kButtonPairs) {
    // Must follow setStandardButtons(): button() returns null for a button the box does not have.
    if (QAbstractButton* b = dialog.button(pair.qt)) b->setText(QString::fromUtf8(pair.text));
  }
  // The default is worked out on a copy holding the buttons really offered, so a box with none is
  // treated as having kOk.
  MessageBox effective = box;
  effective.buttons = offered;
  for (const ButtonPair& pair : kButtonPairs) {
    if (pair.bit == effective.effectiveDefault()) dialog.setDefaultButton(pair.qt);
  }
  dialog.exec();
  for (const ButtonPair& pair : kButtonPairs) {
    // The null test matters when no button was clicked: in a Yes/No box the absent Ok button is
    // null too, and would otherwise match and return kOk.
    if (dialog.clickedButton() == dialog.button(pair.qt) && dialog.button(pair.qt) != nullptr) {
      return pair.bit;
    }
  }
  return escapeAnswer(effective);
}

}  // namespace qaru::qt
