/*
 * Holds the process's printer settings, built on the first call and shared by reference.
 */
#include "framework/report/printer_settings.hpp"

namespace qaru::report {

PrinterSettings& printerSettings() {
  static PrinterSettings settings;
  return settings;
}

}  // namespace qaru::report
