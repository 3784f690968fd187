/*
 * Connects the module's procedures to the rights store, the rights editor, the help window and the
 * calendar. Database errors end here: the functions that read or write rights catch
 * data::DataError, tell the user and, where they have a result, give the one that also stands for
 * a missing row, so a caller cannot tell the two apart. oVerifi leaves its details in the KWD
 * globals, while kwd045 takes application, procedure and group from them, so those must be set
 * before the editor is called.
 */
#include "platform/services/system_services.hpp"

#include "framework/data/connection.hpp"
#include "framework/window/message_box.hpp"
#include "framework/window/window_driver.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/services/calendar.hpp"
#include "platform/services/help_document.hpp"
#include "platform/services/rights_editor.hpp"
#include "platform/services/rights_store.hpp"
#include "platform/services/service_globals.hpp"

namespace qaru {
namespace {

// Without a current window driver there is no window to show the message in, so the failure goes
// untold and the caller sees just the fallback result.
void tellFailure(const std::string& what, const std::exception& e) {
  if (!currentDriver()) return;
  message(what + "|" + data::messageFor(e), "QARU", MessageIcon::Hand);
}

}  // namespace

std::uint8_t oVerifi(std::string_view user, std::string_view application,
                     std::string_view procedure) {
  ServiceGlobals& k = kwd();
  // Cleared before the lookup, so that neither a missing row nor a failed read leaves the rights
  // of the procedure checked before.
  k.a_adi = k.a_mod = k.a_bor = k.a_veronly = 0;
  try {
    auto r = services::findRights(dict::database(), application, user, procedure);
    if (!r) return 0;
    k.a_adi = r->add;
    k.a_mod = r->change;
    k.a_bor = r->remove;
    k.a_veronly = r->viewOnly;
    return 1;
  } catch (const data::DataError& e) {
    tellFailure("No se pudieron leer los derechos del usuario", e);
    return 0;
  }
}

std::string leerSpr(std::string_view application, std::string_view procedure) {
  try {
    return services::procedureMode(dict::database(), application, procedure);
  } catch (const data::DataError& e) {
    tellFailure("No se pudo leer la seguridad del procedimiento", e);
    return {};
  }
}

std::string leerScc(std::string_view application, std::string_view procedure,
                    std::string_view control, std::string_view group) {
  try {
    return services::controlRight(dict::database(), application, procedure, control, group);
  } catch (const data::DataError& e) {
    tellFailure("No se pudo leer la seguridad del control " + std::string(control), e);
    // Two blanks, not an empty text: callers may take both letters without checking the length
    // first.
    return "  ";
  }
}

void kwd045(const services::ControlNameQueue& controls, const services::FieldNameQueue& fields) {
  const ServiceGlobals& k = kwd();
  try {
    services::runRightsEditor(dict::database(), controls, fields,
                              {k.aplicacion.clipped(), k.proceso.clipped(), k.grupo.clipped()});
  } catch (const data::DataError& e) {
    tellFailure("No se pudo guardar la seguridad por control", e);
  }
}

void oTraertf(std::string_view document, std::string_view application, std::string_view module,
              std::string_view procedure) {
  services::showHelpDocument(document, application, module, procedure);
}

Date oCalendar(Date date) {
  return services::runCalendar(date);
}

}  // namespace qaru
