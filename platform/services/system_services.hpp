#pragma once
// The system services as the module's procedures call them: the rights of
// the user in KWD:USUARIO, the per-control rights, the rights editor, the
// help documents and the calendar. They read the calling thread's database
// and the KWD: globals.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/runtime/date.hpp"
#include "platform/services/rights_queues.hpp"

namespace qaru {

// O_VERIFI: 0 when the user has no right to run the procedure. Sets
// KWD:A_ADI, KWD:A_MOD, KWD:A_BOR and KWD:A_VERONLY (all 0 without a right).
// A database that cannot be read is told to the user and gives no right.
std::uint8_t oVerifi(std::string_view user, std::string_view application,
                     std::string_view procedure);
// LEERSPR: "1" when the procedure's controls are under per-control rights.
std::string leerSpr(std::string_view application, std::string_view procedure);
// LEERSCC: the group's two letters for one control ("  " when none).
std::string leerScc(std::string_view application, std::string_view procedure,
                    std::string_view control, std::string_view group);
// KWD045: the per-control rights editor for the procedure in KWD:PROCESO.
void kwd045(const services::ControlNameQueue& controls, const services::FieldNameQueue& fields);
// O_TRAERTF: shows the procedure's help document.
void oTraertf(std::string_view document, std::string_view application, std::string_view module,
              std::string_view procedure);
// O_CALENDAR: the date chosen in a calendar opened on the given one.
Date oCalendar(Date date);

}  // namespace qaru
