#pragma once
// Start and stop of the payroll-liquidation library. It keeps the error and
// settings managers it was started with, an empty one staying empty.
namespace qaru {
class ErrorManager;
class IniManager;
}  // namespace qaru

namespace qaru::liquidation {

void qateInit(ErrorManager* errors, IniManager* settings);
void qateKill();

bool qateStarted();
ErrorManager* qateErrors();
IniManager* qateIniManager();

}  // namespace qaru::liquidation
