// A window procedure of the test host only: a small parameter window under
// the frame, so that `qaru run` can be tried before the module's own
// windows are there.
#include "frame/globals.hpp"
#include "frame/parameter_window.hpp"
#include "framework/runtime/procedure_table.hpp"

namespace qaru::host {
namespace {

const WindowLayout& layout() {
  static const WindowLayout l{.caption = "Ventana de Prueba",
                              .at = {0, 0, 140, 60},
                              .controls = {ctl::entry("?GLO:INFORME", "@s20", {60, 6, 52, 10}),
                                           ctl::button("?OkButton", "&Aceptar", {30, 40, 40, 14}),
                                           ctl::button("?Close", "&Cancelar", {80, 40, 40, 14})}};
  return l;
}

class TestWindow : public ParameterWindow {
 public:
  TestWindow()
      : ParameterWindow({.procedureName = "Test:WinPrueba",
                         .layout = &layout(),
                         .uses = {{"?GLO:INFORME", bind(glo().informe)}},
                         .rightsControls = {"?GLO:INFORME", "?OkButton", "?Close"},
                         .closeButtons = {{"?Close", Response::Cancelled}},
                         .fullLookupRun = false}) {}

 protected:
  Level takeAccepted(Level level) override {
    if (field() == win().number("?OkButton")) {
      win().update();
      message("Informe " + glo().informe.str(), "Prueba");
    }
    return level;
  }
};

void testWinPrueba() {
  runWindowProcedure<TestWindow>();
}

}  // namespace
}  // namespace qaru::host

QARU_EXPORT_PROCEDURE("TEST:WINPRUEBA", qaru::host::testWinPrueba);
