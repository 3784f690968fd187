/*
 * Defines the affiliation table and the two code tables that describe its entity and service
 * codes. The affiliation rows carry only the codes, so a report reads the row first and then looks
 * up ESS and SER, each by its single-field key.
 */
#include "platform/dictionary/social_security_tables.hpp"

namespace qaru::dict {

const data::TableDef& eseTable() {
  using T = Ese;
  // The false makes ESELLAVE2 non-unique, because a person with several affiliations has several
  // rows with the same document. It must stay behind ESELLAVE, since lookup works with the first
  // key listed. The service comes before the entity in that key, so an employee's affiliations to
  // one service lie together.
  static const auto h =
      makeTable("ESE",
                {col(field<&T::docto_ident>("DOCTO_IDENT")), col(field<&T::empleado>("EMPLEADO")),
                 col(field<&T::affiliationEntityCode>("AffiliationEntityCode"), "ENTIDAD"),
                 col(field<&T::affiliationServiceCode>("AffiliationServiceCode"), "SERVICIO"),
                 col(dateField<&T::affiliationDate>("AffiliationDate"), "F_AFILIACION"),
                 col(field<&T::affiliationWorkCentre>("AffiliationWorkCentre"), "CENTRO")},
                {{"ESELLAVE", {"EMPLEADO", "AffiliationServiceCode", "AffiliationEntityCode"}},
                 {"ESELLAVE2", {"DOCTO_IDENT"}, false}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Ese, ese)

const data::TableDef& essTable() {
  using T = Ess;
  static const auto h =
      makeTable("ESS",
                {col(field<&T::securityEntityCode>("SecurityEntityCode"), "ENTIDAD"),
                 col(field<&T::securityEntityName>("SecurityEntityName"), "NOMBRE")},
                {{"ESSLLAVE", {"SecurityEntityCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Ess, ess)

const data::TableDef& serTable() {
  using T = Ser;
  // TIPO is not part of the key, so several service codes may share one kind.
  static const auto h = makeTable(
      "SER",
      {col(field<&T::securityServiceCode>("SecurityServiceCode"), "SERVICIO"),
       col(field<&T::securityServiceDescription>("SecurityServiceDescription"), "DESCRIPCION"),
       col(field<&T::securityServiceKind>("SecurityServiceKind"), "TIPO")},
      {{"SERLLAVE", {"SecurityServiceCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Ser, ser)

}  // namespace qaru::dict
