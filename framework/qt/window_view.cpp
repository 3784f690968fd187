#include "framework/qt/window_view.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/qt/qt_keys.hpp"
#include "framework/window/keys.hpp"

namespace qaru::qt {

WindowView::WindowView(Window& window, ImageResolver images, QWidget* parent)
    : QDialog(parent), window_(window), images_(std::move(images)) {
  setFont(windowFont(window_.layout().font));
  units_ = dialogUnitsFor(systemWindowFont());
  build();
  window_.setObserver(this);
  qApp->installEventFilter(this);
  refreshAll();
}

WindowView::~WindowView() {
  qApp->removeEventFilter(this);
  window_.setObserver(nullptr);
}

void WindowView::build() {
  const WindowLayout& layout = window_.layout();
  setSizeGripEnabled(layout.resizable);
  if (!layout.systemMenu) setWindowFlag(Qt::WindowSystemMenuHint, false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  client_ = new QWidget(this);
  client_->setObjectName("client");
  status_ = new QStatusBar(this);
  status_->setSizeGripEnabled(false);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(client_, 1);
  column->addWidget(status_);
  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, [this] { queueEvent({EventKind::Timer, 0, 0}); });

  building_ = true;
  widgets_.assign(static_cast<std::size_t>(window_.count()), nullptr);
  for (const Control& control : window_.controls()) {
    QWidget* widget = nullptr;
    if (control.def.kind == ControlKind::Tab) {
      // A tab is a page of its sheet; its controls stay on the window itself,
      // placed in window units like every other control, and are shown only
      // while their tab is on top.
      if (control.parent > 0 && widgets_[control.parent - 1] != nullptr) {
        auto* sheet = static_cast<QTabWidget*>(widgets_[control.parent - 1]);
        const int index = sheet->count();
        sheetPage(sheet, index);
        sheet->setTabText(index, QString::fromStdString(control.text));
      }
    } else {
      widget = createControlWidget(control, client_);
      widget->setObjectName(QString::fromStdString(control.def.useName));
      if (!control.def.font.face.empty() || control.def.font.size > 0) {
        Font own = control.def.font;
        if (own.face.empty()) own.face = layout.font.face;
        widget->setFont(windowFont(own));
      }
      connectInput(control.number, widget);
    }
    widgets_[control.number - 1] = widget;
  }
  building_ = false;
  // A prompt names the control after it: its "&" letter goes there.
  for (const Control& control : window_.controls()) {
    if (control.def.kind != ControlKind::Prompt || control.number >= window_.count()) continue;
    auto* label = qobject_cast<QLabel*>(widgets_[control.number - 1]);
    QWidget* next = widgets_[control.number];
    if (label == nullptr || next == nullptr) continue;
    label->setBuddy(next);
    // A prompt's text runs under the control it names, never over it.
    const ControlKind kind = window_.control(control.number + 1).def.kind;
    if (kind != ControlKind::Sheet && kind != ControlKind::Group && kind != ControlKind::Option) {
      label->stackUnder(next);
    }
  }
  if (!layout.icon.empty() && images_) {
    const QString file = images_(layout.icon);
    if (!file.isEmpty()) setWindowIcon(QIcon(file));
  }
}

void WindowView::connectInput(int number, QWidget* widget) {
  const ControlKind kind = window_.control(number).def.kind;
  switch (kind) {
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio:
      connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this, [this, number] {
        // What is being typed counts before the button, also when the
        // button took no focus from the entry (a button that never does).
        takeTypedText();
        deliver([this, number] { return window_.press(number); });
      });
      break;
    case ControlKind::Entry: {
      auto* edit = static_cast<QLineEdit*>(widget);
      connect(edit, &QLineEdit::editingFinished, this, [this, number, edit] {
        if (!edit->isModified()) return;
        edit->setModified(false);
        const std::string text = edit->text().toStdString();
        deliver([this, number, text] { return window_.typeInto(number, text); });
      });
      break;
    }
    case ControlKind::DropList: {
      auto* combo = static_cast<QComboBox*>(widget);
      connect(combo, &QComboBox::activated, this, [this, number, combo](int index) {
        const std::string text = combo->itemText(index).toStdString();
        deliver([this, number, text] { return window_.typeInto(number, text); });
      });
      break;
    }
    case ControlKind::Spin: {
      auto* spin = static_cast<QDoubleSpinBox*>(widget);
      connect(spin, &QDoubleSpinBox::editingFinished, this, [this, number, spin] {
        if (spin->value() == window_.control(number).contents.toNumber()) return;
        const std::string text = spin->cleanText().replace(',', '.').toStdString();
        deliver([this, number, text] { return window_.typeInto(number, text); });
      });
      break;
    }
    case ControlKind::List: {
      auto* list = static_cast<QTreeWidget*>(widget);
      connect(list, &QTreeWidget::currentItemChanged, this, [this, number, list](QTreeWidgetItem* item) {
        const int row = item != nullptr ? list->indexOfTopLevelItem(item) + 1 : 0;
        if (row <= 0 || row == window_.selectedRow(number)) return;
        deliver([this, number, row] { return window_.highlight(number, row); });
      });
      // Enter or a double click on a row takes it, as a button would.
      connect(list, &QTreeWidget::itemActivated, this,
              [this, number] { queueEvent({EventKind::Accepted, number, 0}); });
      break;
    }
    case ControlKind::Sheet:
      connect(static_cast<QTabWidget*>(widget), &QTabWidget::currentChanged, this, [this, number] {
        if (building_) return;  // the first tab comes on top as the sheet is made
        refreshAll();
        queueEvent({EventKind::NewSelection, number, 0});
      });
      break;
    default: break;
  }
}

void WindowView::deliver(const std::function<Event()>& input) {
  try {
    queueEvent(input());
  } catch (const NoEvent&) {
    // The input did nothing here.
  } catch (const std::exception& error) {
    if (onError_) {
      onError_(error.what());
    } else {
      QMessageBox::warning(this, windowTitle(), QString::fromStdString(error.what()));
    }
    refreshAll();
  }
}

void WindowView::deliverOptional(const std::function<std::optional<Event>()>& input) {
  deliver([&]() -> Event {
    auto e = input();
    if (!e) throw NoEvent{};
    return *e;
  });
}

QWidget* WindowView::widgetFor(const ControlId& id) const {
  const int n = window_.number(id);
  return widgets_[static_cast<std::size_t>(n - 1)];
}

Event WindowView::takeEvent() {
  Event e = queue_.front();
  queue_.pop_front();
  return e;
}

void WindowView::queueEvent(const Event& event) {
  queue_.push_back(event);
  if (listener_) listener_();
}

bool WindowView::shown(int number) const {
  if (!window_.visible(number)) return false;
  // A control on a tab shows only while that tab is the sheet's current page.
  for (int n = number; n > 0;) {
    const Control& c = window_.control(n);
    if (c.def.kind == ControlKind::Tab && c.parent > 0) {
      auto* sheet = static_cast<QTabWidget*>(widgets_[c.parent - 1]);
      int index = 0;
      for (const Control& other : window_.controls()) {
        if (other.number == n) break;
        if (other.def.kind == ControlKind::Tab && other.parent == c.parent) ++index;
      }
      if (sheet != nullptr && sheet->currentIndex() != index) return false;
    }
    n = c.parent;
  }
  return true;
}

int WindowView::numberOf(const QObject* widget) const {
  for (const QObject* o = widget; o != nullptr && o != this; o = o->parent()) {
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
      if (widgets_[i] == o) return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

void WindowView::changed(Window&, int control) {
  if (control <= 0 || control > window_.count()) {
    refreshWindow();
  } else {
    refreshControl(control);
    // Hiding, disabling or moving a holder changes what its controls show;
    // their contents stay (a long list is not filled again for that).
    for (int n = 1; n <= window_.count(); ++n) {
      QWidget* widget = widgets_[n - 1];
      if (n == control || widget == nullptr) continue;
      const Control& other = window_.control(n);
      if (other.parent == control && other.def.kind == ControlKind::Radio) {
        refreshControl(n);  // the option group's value says which radio is on
        continue;
      }
      widget->setVisible(shown(n));
      widget->setEnabled(window_.enabled(n));
    }
  }
  syncFocus();
}

void WindowView::refreshControl(int number) {
  QWidget* widget = widgets_[number - 1];
  refreshControlWidget(widget, window_, window_.control(number), shown(number), units_, images_);
  if (widget != nullptr) widget->setEnabled(window_.enabled(number));
}

void WindowView::refreshWindow() {
  setWindowTitle(QString::fromStdString(window_.caption()));
  const Rect at = window_.position();
  const QSize size(units_.width(at.width), units_.height(at.height));
  if (window_.layout().resizable) {
    client_->setMinimumSize(size);
  } else {
    client_->setFixedSize(size);
  }
  // The saved position is the client area's, as windowClosed takes it: a
  // frame's position would put the window a title bar higher each time on a
  // window manager that places the client where it is asked. The window goes
  // there when the model moves it, not whenever the model changes.
  const QPoint want(units_.width(at.x), units_.height(at.y));
  if ((at.x != 0 || at.y != 0) && want != placed_) {
    placed_ = want;
    if (!isVisible()) {
      layout()->activate();
      adjustSize();
    }
    setGeometry(QRect(want, this->size()));
  }
  const int hundredths = window_.timer();
  if (hundredths > 0) {
    if (!timer_->isActive() || timer_->interval() != hundredths * 10) timer_->start(hundredths * 10);
  } else {
    timer_->stop();
  }
}

void WindowView::refreshAll() {
  refreshing_ = true;
  refreshWindow();
  for (int n = 1; n <= window_.count(); ++n) refreshControl(n);
  refreshing_ = false;
  syncFocus();
}

void WindowView::syncFocus() {
  const int focus = window_.focus();
  if (focus <= 0 || focus > window_.count()) return;
  // Only a control the window's code selected takes the cursor; what the
  // person does (Tab, a click) moves it on its own and stays.
  if (window_.focusSerial() != focusSeen_) {
    QWidget* widget = focusTarget(focus);
    if (widget == nullptr || !isVisible()) return;  // tried again once shown
    focusSeen_ = window_.focusSerial();
    if (QApplication::focusWidget() != widget) {
      refreshing_ = true;
      widget->setFocus(Qt::OtherFocusReason);
      refreshing_ = false;
    }
  }
  status_->showMessage(QString::fromStdString(window_.control(focus).def.message));
}

// A prompt or a text cannot hold the cursor: as on any desktop, it goes to
// the first control after it that can.
QWidget* WindowView::focusTarget(int number) const {
  for (int n = number; n <= window_.count(); ++n) {
    QWidget* widget = widgets_[n - 1];
    if (widget == nullptr || !shown(n) || !window_.enabled(n)) continue;
    if (widget->focusPolicy() != Qt::NoFocus) return widget;
  }
  return nullptr;
}

bool WindowView::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  if (event->type() == QEvent::StatusTip && watched == this) {
    // Under the mouse a control tells what it is for; away from controls the
    // line goes back to the message of the control with the focus.
    QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    const int focus = window_.focus();
    if (tip.isEmpty() && focus > 0 && focus <= window_.count()) {
      tip = QString::fromStdString(window_.control(focus).def.message);
    }
    status_->showMessage(tip);
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const int code = keyCodeOf(*static_cast<QKeyEvent*>(event));
    if (code == keys::kEnter && enterInPlace(watched)) return true;
    const bool command = code == keys::kEnter || code == keys::kEsc || (code & keys::kAlt) != 0;
    if (code != 0 && (command || window_.alerted(code))) {
      // What is being typed counts before the key's own event, as it would
      // had the person left the entry first.
      takeTypedText();
      bool handled = false;
      deliverOptional([this, code, &handled] {
        auto e = window_.keyPress(code);
        handled = e.has_value();
        return e;
      });
      if (handled) return true;
    }
  } else if (event->type() == QEvent::FocusIn && !refreshing_) {
    const int n = numberOf(watched);
    if (n > 0) {
      status_->showMessage(QString::fromStdString(window_.control(n).def.message));
      if (n != window_.focus()) {
        try {
          window_.select(n);
        } catch (const std::exception&) {
          // The model would not give it the focus: it stays where it was.
        }
        if (listener_) listener_();
      }
      // The person put the cursor here: nothing to follow.
      focusSeen_ = window_.focusSerial();
    }
  }
  return false;
}

// Enter where the control itself has a use for it: a drop-down list takes
// the entry chosen and goes on to the next field (the dialog is accepted by
// its button, not by choosing in a list); a button with the cursor on it is
// pressed. True when Enter was used here.
bool WindowView::enterInPlace(QObject* watched) {
  const int n = numberOf(watched);
  if (n <= 0 || alertedEnter()) return false;
  const Control& c = window_.control(n);
  if (c.def.kind == ControlKind::DropList) {
    auto* combo = qobject_cast<QComboBox*>(widgets_[n - 1]);
    if (combo != nullptr && combo->currentIndex() >= 0) emit combo->activated(combo->currentIndex());
    focusNextChild();
    return true;
  }
  if (c.def.kind == ControlKind::Button && !c.def.isDefault && widgets_[n - 1] == watched) {
    deliver([this, n] { return window_.press(n); });
    return true;
  }
  return false;
}

void WindowView::takeTypedText() {
  for (QLineEdit* edit : client_->findChildren<QLineEdit*>()) {
    if (edit->isModified()) emit edit->editingFinished();
  }
}

bool WindowView::alertedEnter() const { return window_.alerted(keys::kEnter); }

void WindowView::closeEvent(QCloseEvent* event) {
  // The window manager decides whether the window closes; the view only asks.
  event->ignore();
  queueEvent({EventKind::CloseWindow, 0, 0});
}

void WindowView::reject() { queueEvent({EventKind::CloseWindow, 0, 0}); }

}  // namespace qaru::qt
