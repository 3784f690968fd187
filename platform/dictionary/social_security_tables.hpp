#pragma once
// Social-security affiliations of the employees, the entities and the services.
#include <cstdint>

#include "framework/runtime/text.hpp"
#include "platform/dictionary/table_access.hpp"

namespace qaru::dict {

// ESE: affiliations of a person to social-security entities.
struct Ese {
  CString<21> docto_ident;
  CString<21> empleado;
  CString<11> affiliationEntityCode;
  CString<3> affiliationServiceCode;
  std::int32_t affiliationDate = 0;
  CString<11> affiliationWorkCentre;
};
QARU_DICT_DECLARE(Ese, ese)

// ESS: social-security entities (health, pension funds, occupational-risk insurers).
struct Ess {
  CString<7> securityEntityCode;
  CString<61> securityEntityName;
};
QARU_DICT_DECLARE(Ess, ess)

// SER: social-security services; kind "S" health, "P" pension, "R" occupational risks.
struct Ser {
  CString<3> securityServiceCode;
  CString<31> securityServiceDescription;
  CString<2> securityServiceKind;
};
QARU_DICT_DECLARE(Ser, ser)

}  // namespace qaru::dict
