#pragma once
// A window model shown as a real window. The view keeps the widgets in step
// with the model (it observes it) and turns what the person does into the
// model's input calls; the events those give wait in the view's queue until
// the driver hands them to the window manager.
#include <QDialog>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/qt/control_widgets.hpp"
#include "framework/qt/dialog_units.hpp"
#include "framework/window/window.hpp"

class QStatusBar;
class QTimer;

namespace qaru::qt {

class WindowView : public QDialog, public WindowObserver {
 public:
  WindowView(Window& window, ImageResolver images, QWidget* parent = nullptr);
  ~WindowView() override;

  Window& window() { return window_; }
  const DialogUnits& units() const { return units_; }

  // The widget of a control (by number or use name); nullptr for a tab.
  QWidget* widgetFor(const ControlId& id) const;

  // Events the person caused, oldest first.
  bool hasEvent() const { return !queue_.empty(); }
  Event takeEvent();
  void queueEvent(const Event& event);
  // Called whenever an event is queued (the driver ends its wait here).
  void setEventListener(std::function<void()> listener) { listener_ = std::move(listener); }

  // An input the model refused (a value out of range, say): shown to the
  // person, the control keeps what the model holds.
  void setErrorHandler(std::function<void(const std::string&)> handler) { onError_ = std::move(handler); }

  QStatusBar* statusLine() const { return status_; }

  // WindowObserver: the model changed a control (0: the window itself).
  void changed(Window& window, int control) override;
  void refreshAll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void build();
  void connectInput(int number, QWidget* widget);
  void refreshControl(int number);
  void refreshWindow();
  void syncFocus();
  bool enterInPlace(QObject* watched);
  bool alertedEnter() const;
  void takeTypedText();
  QWidget* focusTarget(int number) const;
  bool shown(int number) const;
  int numberOf(const QObject* widget) const;
  struct NoEvent {};
  void deliver(const std::function<Event()>& input);
  void deliverOptional(const std::function<std::optional<Event>()>& input);

  Window& window_;
  ImageResolver images_;
  DialogUnits units_;
  QWidget* client_ = nullptr;
  QStatusBar* status_ = nullptr;
  QTimer* timer_ = nullptr;
  std::vector<QWidget*> widgets_;  // index = control number - 1
  std::deque<Event> queue_;
  std::function<void()> listener_;
  std::function<void(const std::string&)> onError_;
  unsigned long focusSeen_ = 0;
  QPoint placed_;  // where the model last put the window (client area)  // the model's focusSerial() the cursor follows
  bool refreshing_ = false;
  bool building_ = false;
};

}  // namespace qaru::qt
