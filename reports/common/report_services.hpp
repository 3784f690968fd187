#pragma once
// What the report frame asks of the system services that it reaches through
// their registration: the rights check and the help documents. The owning
// layer registers each function when it starts (QARU:INIT, the host, a
// test); where none is registered the frame does the safe thing said beside
// it. Preview, printing and PDF go through the screen layer's backend.
#include <functional>
#include <string>

namespace qaru::reports {

struct RightsAnswer {
  bool allowed = false;
  int a_adi = 0, a_mod = 0, a_bor = 0, a_veronly = 0;
};
// O_VERIFI(user, application, procedure). None registered: refused, so no
// report runs unchecked.
using RightsCheck = std::function<RightsAnswer(
    const std::string& user, const std::string& application, const std::string& procedure)>;
// O_TRAERTF(document, application, "QARU", procedure). None: nothing shown.
using HelpDocument = std::function<void(const std::string& document, const std::string& application,
                                        const std::string& module, const std::string& procedure)>;
struct ReportServices {
  RightsCheck rightsCheck;
  HelpDocument helpDocument;
};

// The process's registrations; a layer fills the members it owns.
ReportServices& reportServices();

}  // namespace qaru::reports
