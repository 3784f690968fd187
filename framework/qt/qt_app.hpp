#pragma once
// The one Qt application object of the process. Everything in this folder that
// draws (windows, preview, PDF, page images) needs it; a process without a
// display gets the offscreen platform so that PDFs and screenshots still render.
#include <QApplication>

#include "framework/qt/backend.hpp"

namespace qaru::qt {

// Creates the application once (offscreen when there is no display) and
// installs the font substitutions and Qt's Spanish texts; later calls return
// the same object.
QApplication& ensureApplication();

// Qt's own texts in Spanish (its print and file dialogs); false when Qt's
// translations are not installed.
bool installSpanishTranslations();

// Report layouts and windows name Windows faces; these map them to the
// metric-compatible free faces installed here so widths and positions hold.
void installFontSubstitutions();

}  // namespace qaru::qt
