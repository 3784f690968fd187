/*
 * Seeds the tables and the global employee record that the grouping-break tests read. SetUp runs
 * the base dictionary set-up, inserts the rows, empties the module's pick-list queues and loads
 * employee E1, whose codes point at the inserted rows. A test then calls chooseRows to fill the
 * shared qcl queue, alters the employee record where it needs other values, and runs the break.
 * The records and queues are global, so what a test leaves in them stays there until it is reset
 * or freed.
 */
#pragma once
// A small company for the grouping-break tests: code tables, an organisation
// structure with a shared and a per-company level, salary history, and the
// criteria queue filled by hand.
#include <vector>

#include "frame/globals.hpp"
#include "frame/module_queues.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/tests/dictionary_fixture.hpp"

namespace qaru::criteria::testing {

struct Chosen {
  int cns;
  const char* label;
  const char* field;
};

// Replaces the whole queue. A row with cns 0 is queued like the others but counts as not chosen.
inline void chooseRows(const std::vector<Chosen>& rows) {
  Queue<QclRecord>& q = dict::glo().qcl;
  q.free();
  for (const Chosen& r : rows) {
    // Empties the buffer first, so that fields not set below do not carry over from the row before
    // or from an earlier break.
    q.clearBuffer();
    q.buffer().cns = r.cns;
    q.buffer().clasifica = r.label;
    q.buffer().campo = r.field;
    q.buffer().criteriaSavedPriority = r.cns;
    q.add();
  }
}

class GroupingBreakTest : public liquidation::testing::DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    // A skip in the base set-up does not end this method by itself; without the return the inserts
    // would still run.
    if (IsSkipped()) return;
    using namespace dict;
    put(vsv(), vsvTable(), Vsv{"NomEstruAdm", "Estructura Administrativa", "Alfanumerica", "s"});
    put(are(), areTable(), Are{"A1", "Ventas"});
    // Area A with department 1B, and A1 with B, both join to "A1B" when no separator stands
    // between them.
    put(are(), areTable(), Are{"A", "Produccion"});
    put(dpt(), dptTable(), Dpt{"B", "Cartera"});
    put(dpt(), dptTable(), Dpt{"1B", "Bodega"});
    put(cco(), ccoTable(), Cco{"CC1", "Centro uno", "", ""});
    put(nom(), nomTable(), Nom{"Q", "01", "Quincenal empleados"});
    put(tmt(), tmtTable(), Tmt{"02", "Merito"});
    put(cpt(), cptTable(), Cpt{"100", "Sueldo basico", "1"});
    put(dtr(), dtrTable(), Dtr{"Ubicacion", "Ubicacion", 0});
    // Level 1 is kept per company: its value goes into DTX under company "01", the same code given
    // to ciausr below, while level 0 values go into DTS.
    put(dtr(), dtrTable(), Dtr{"Sucursal", "Sucursal", 1});
    put(dtr(), dtrTable(), Dtr{"CCosto", "CCosto", 0});
    put(dts(), dtsTable(), Dts{"Ubicacion", "PL1", "Planta principal"});
    put(dts(), dtsTable(), Dts{"CCosto", "CC1", "Centro de costo uno"});
    put(dtx(), dtxTable(), Dtx{"Sucursal", "MED", "01", "Sucursal Medellin"});
    put(hsl(), hslTable(), Hsl{"E1", 80000, 1000, "02"});
    dict::glo().ciausr = "01";
    moduleQueues().qcli.free();
    moduleQueues().qcls.free();
    moduleQueues().qag.free();
    setEmployee();
  }
  void TearDown() override {
    dict::glo().qcl.free();
    moduleQueues().qcli.free();
    DictionaryTest::TearDown();
  }
  static void setEmployee() {
    dict::Emp& e = dict::emp();
    // Clears the fields not set here, such as ciudad and apellido, which the tests expect to be
    // empty.
    e = {};
    e.empleado = "E1";
    e.area = "A1";
    e.dpto = "B";
    e.ccosto = "CC1";
    e.tipo_nom = "Q";
    e.clase_nom = "01";
    e.ubicacion = "PL1";
    e.suc_cia = "MED";
    e.est_civil = "CA";
    // Equals the date of E1's row in HSL, so the break can find that salary row and its motive
    // "02".
    e.f_ult_salar = 80000;
  }
};

}  // namespace qaru::criteria::testing
