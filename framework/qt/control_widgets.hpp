#pragma once
// One Qt widget per control of a window model: made once when the window
// opens, brought up to date whenever the model says the control changed.
#include <QString>
#include <functional>
#include <string>

#include "framework/qt/dialog_units.hpp"
#include "framework/window/window.hpp"

class QWidget;

namespace qaru::qt {

// Finds an image or icon file named by a layout ("cancelar.ico"); an empty
// result means there is none and the control shows without it.
using ImageResolver = std::function<QString(const std::string& name)>;

// The widget for a control, a child of `parent`; nullptr for a tab (its page
// belongs to the sheet).
QWidget* createControlWidget(const Control& control, QWidget* parent);

// Puts the model's state on the widget: text, what it shows, position, tool
// tip, hidden, disabled and read-only. Visibility through holders (a tab
// not on top) is the caller's: `shown` says whether the control is seen.
void refreshControlWidget(QWidget* widget, const Window& window, const Control& control, bool shown,
                          const DialogUnits& units, const ImageResolver& images);

// A sheet's page for one of its tabs (created on demand).
QWidget* sheetPage(QWidget* sheet, int tabIndex);

}  // namespace qaru::qt
