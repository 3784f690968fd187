#pragma once
// The printer as the report frame sets it: device, copies, printing to a file
// and orientation. The screen layer's printer reads it when it prints.
#include <string>

namespace qaru::report {

struct PrinterSettings {
  std::string deviceName;
  int copies = 1;
  bool printToFile = false;
  std::string printFileName;
  bool landscape = false;
};

// The process's printer settings.
PrinterSettings& printerSettings();

// Puts the printer settings back as they were when it was made: a run that
// sends its output to a file does not leave the printer printing to that file.
class PrinterSettingsGuard {
 public:
  PrinterSettingsGuard() : saved_(printerSettings()) {}
  ~PrinterSettingsGuard() { printerSettings() = saved_; }
  PrinterSettingsGuard(const PrinterSettingsGuard&) = delete;
  PrinterSettingsGuard& operator=(const PrinterSettingsGuard&) = delete;
  const PrinterSettings& saved() const { return saved_; }

 private:
  PrinterSettings saved_;
};

}  // namespace qaru::report
