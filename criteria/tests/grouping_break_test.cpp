#include "criteria/grouping_break.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "criteria/tests/grouping_break_fixture.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/data/key_read_memory.hpp"
#include "framework/runtime/date.hpp"

namespace qaru::criteria {
namespace {

using testing::chooseRows;

class ZebxDisRmptoTest : public testing::GroupingBreakTest {};

TEST_P(ZebxDisRmptoTest, NoChosenRowLeavesTheTextsEmpty) {
  dict::glo().rpmto = "viejo";
  chooseRows({{0, "Area", "Emp:Area"}});
  zebxDisRmpto();
  EXPECT_EQ(dict::glo().camrpmto.str(), "");
  EXPECT_EQ(dict::glo().rpmto.str(), "");
  EXPECT_EQ(dict::glo().descpmto.str(), "");
  EXPECT_EQ(dict::glo().string99.str(), "Definida");
}

TEST_P(ZebxDisRmptoTest, TwoCodeTableRows) {
  chooseRows({{1, "Area", "Emp:Area"}, {2, "Depto", "Emp:Dpto"}});
  zebxDisRmpto();
  EXPECT_EQ(dict::glo().camrpmto.str(), "Emp:Area,Emp:Dpto");
  EXPECT_EQ(dict::glo().rpmto.str(), "A1,B");
  EXPECT_EQ(dict::glo().descpmto.str(), "Ventas,Cartera");
  // Area A with department 1B is another group, not the same joined text.
  dict::emp().area = "A";
  dict::emp().dpto = "1B";
  zebxDisRmpto();
  EXPECT_EQ(dict::glo().rpmto.str(), "A,1B");
  EXPECT_EQ(dict::glo().descpmto.str(), "Produccion,Bodega");
}

TEST_P(ZebxDisRmptoTest, KeyValuesThatHoldTheSeparator) {
  dict::emp().area = "X,";
  dict::emp().dpto = "Y";
  EXPECT_EQ(breakKey({"emp:area", "emp:dpto"}), "X\\,,Y");
  dict::emp().area = "X";
  dict::emp().dpto = ",Y";
  EXPECT_EQ(breakKey({"emp:area", "emp:dpto"}), "X,\\,Y");
  EXPECT_EQ(breakKey({"emp:area", "emp:noexiste"}), "");
}

TEST_P(ZebxDisRmptoTest, Descriptions) {
  struct Case {
    std::vector<testing::Chosen> rows;
    const char* camrpmto;
    const char* key;
    const char* description;
  };
  const std::vector<Case> cases = {
      {{{1, "Nomina", "Emp:tipo_nom,Emp:clase_nom"}},
       "Emp:tipo_nom,Emp:clase_nom",
       "Q,01",
       "Quincenal empleados"},
      {{{1, "Depto", "EMP.DPTO"}}, "EMP:DPTO", "B", "Cartera"},
      {{{1, "CENTRO COSTO", "emp:ccosto"}}, "emp:ccosto", "CC1", "Centro uno"},
      {{{1, "CCosto", "Emp:Ccosto"}}, "Emp:Ccosto", "CC1", "Centro uno"},
      {{{1, "Ciudad", "emp:ciudad"}, {2, "Area", "Emp:Area"}},
       "emp:ciudad,Emp:Area",
       ",A1",
       "Ventas"},
      {{{1, "Area", "Emp:Area"}, {2, "Ciudad", "emp:ciudad"}},
       "Emp:Area,emp:ciudad",
       "A1,",
       "Ventas,"},
      {{{1, "Apellido", "emp:apellido"}}, "emp:apellido", "", ""},
      {{{1, "Ubicacion", "Emp:Ubicacion"}}, "Emp:Ubicacion", "PL1", "Planta principal"},
      {{{1, "Sucursal", "EMP.SUC_CIA"}}, "EMP:SUC_CIA", "MED", "Sucursal Medellin"},
      {{{1, "Estado Civil", "emp:est_civil"}}, "emp:est_civil", "CA", ""},
      {{{1, "Motivo de Aumento", "Hsl:cod_motivo"}}, "Hsl:cod_motivo", "02", "Merito"},
      {{{1, "Fecha de Ingreso", "emp:f_ingreso"}}, "emp:f_ingreso", "80719", "31.12.2021"},
  };
  dict::emp().f_ingreso = dateFromYmd(2021, 12, 31);
  ASSERT_EQ(dict::emp().f_ingreso, 80719);
  for (const Case& c : cases) {
    chooseRows(c.rows);
    zebxDisRmpto();
    EXPECT_EQ(dict::glo().camrpmto.str(), c.camrpmto) << c.camrpmto;
    EXPECT_EQ(dict::glo().rpmto.str(), c.key) << c.camrpmto;
    EXPECT_EQ(dict::glo().descpmto.str(), c.description) << c.camrpmto;
  }
}

TEST_P(ZebxDisRmptoTest, LevelFlagAndListsAndStructureSwitch) {
  chooseRows({{1, "Sucursal", "EMP.SUC_CIA"}});
  zebxDisRmpto();
  EXPECT_EQ(dict::glo().qcl.buffer().criteriaCompanyLevelFlag, 1);
  EXPECT_EQ(dict::glo().qcl.row(1).campo.str(), "EMP.SUC_CIA");  // the queue row is not written back

  // The pick list's rows as it fills them; the employee's code is stored in capitals.
  Queue<QcliRecord>& qcli = moduleQueues().qcli;
  for (auto [code, text] : {std::pair{"Ca", "Casado"}, {"So", "Soltero"}}) {
    qcli.buffer().est_civil = code;
    qcli.buffer().descripcion = text;
    qcli.add();
  }
  chooseRows({{1, "Estado Civil", "emp:est_civil"}});
  zebxDisRmpto();
  EXPECT_EQ(dict::glo().rpmto.str(), "CA");
  EXPECT_EQ(dict::glo().descpmto.str(), "Casado");
  dict::emp().est_civil = "so";
  zebxDisRmpto();
  EXPECT_EQ(dict::glo().descpmto.str(), "Soltero");
  dict::emp().est_civil = "CA";

  dict::vsv() = {};
  dict::vsv().idvariable = "NomEstruAdm";
  dict::fileOf(dict::vsvTable()).fetch("VSVLLAVE");
  db().execute("UPDATE VSV SET VALOR = 'N'");
  chooseRows({{1, "Ubicacion", "Emp:Ubicacion"}});
  zebxDisRmpto();
  EXPECT_EQ(dict::glo().rpmto.str(), "PL1");
  EXPECT_EQ(dict::glo().descpmto.str(), "");
}

TEST_P(ZebxDisRmptoTest, SexAndGroupingDatumListsAndAnUnknownMotive) {
  chooseRows({{1, "Sexo", "emp:sexo"}, {2, "Dato", "Ogr:Dato"}});
  dict::emp().sexo = "F";
  dict::ogr().dato = "FUT";
  zebxDisRmpto();
  EXPECT_EQ(dict::glo().rpmto.str(), "F,FUT");
  EXPECT_EQ(dict::glo().descpmto.str(), "");  // both lists still empty: nothing to append
  moduleQueues().qcls.buffer().sexo = "F";
  moduleQueues().qcls.buffer().descripcion = "Femenino";
  moduleQueues().qcls.add();
  moduleQueues().qag.buffer().campo = "FUT";
  moduleQueues().qag.buffer().descripcion = "Futbol";
  moduleQueues().qag.add();
  zebxDisRmpto();
  EXPECT_EQ(dict::glo().descpmto.str(), "Femenino,Futbol");
  moduleQueues().qcls.free();
  moduleQueues().qag.free();

  // A salary row whose motive TMT lacks: no description, and the row is
  // dropped from the buffer, so the key sees an empty motive.
  put(dict::hsl(), dict::hslTable(), dict::Hsl{"E2", 80000, 500, "77"});
  dict::emp().empleado = "E2";
  chooseRows({{1, "Motivo de Aumento", "Hsl:cod_motivo"}});
  zebxDisRmpto();
  EXPECT_EQ(dict::glo().descpmto.str(), "");
  EXPECT_EQ(dict::glo().rpmto.str(), "");
  EXPECT_EQ(dict::hsl().salario, 0);
}

// A run's break keeps its chosen rows and the code tables it has read: each
// record must still get the texts and the buffers a fresh break gives.
TEST_P(ZebxDisRmptoTest, ARunsKeptBreakFollowsTheRecordsAndTheQueue) {
  EmployeeGroupBreak run;
  chooseRows({{1, "Area", "EMP.AREA"}, {0, "Depto", "Emp:Dpto"}});
  {
    data::KeyReadMemory memory;
    run.apply();
    EXPECT_EQ(dict::glo().camrpmto.str(), "EMP:AREA");
    EXPECT_EQ(dict::glo().descpmto.str(), "Ventas");
    // The buffer is left on the last row, read as it stands.
    EXPECT_EQ(dict::glo().qcl.pointer(), 2u);
    EXPECT_EQ(dict::glo().qcl.buffer().campo.str(), "Emp:Dpto");
    dict::are() = {};
    dict::vsv() = {};
    dict::glo().qcl.clearBuffer();
    run.apply();
    EXPECT_EQ(dict::glo().rpmto.str(), "A1");
    EXPECT_EQ(dict::glo().descpmto.str(), "Ventas");
    EXPECT_EQ(dict::are().areaCode.str(), "A1");
    EXPECT_EQ(dict::are().areaDescription.str(), "Ventas");
    EXPECT_EQ(dict::vsv().valor.str(), "s");
    EXPECT_EQ(dict::glo().qcl.buffer().campo.str(), "Emp:Dpto");
    dict::emp().area = "A";
    run.apply();
    EXPECT_EQ(dict::glo().rpmto.str(), "A");
    EXPECT_EQ(dict::glo().descpmto.str(), "Produccion");
    dict::emp().area = "A1";
    run.apply();
    EXPECT_EQ(dict::glo().descpmto.str(), "Ventas");
    EXPECT_EQ(dict::are().areaCode.str(), "A1");
    // Other rows chosen: the break follows the queue.
    chooseRows({{0, "Area", "EMP.AREA"}, {1, "Depto", "Emp.Dpto"}});
    run.apply();
    EXPECT_EQ(dict::glo().camrpmto.str(), "Emp:Dpto");
    EXPECT_EQ(dict::glo().rpmto.str(), "B");
    EXPECT_EQ(dict::glo().descpmto.str(), "Cartera");
    EXPECT_EQ(dict::glo().qcl.buffer().campo.str(), "Emp:Dpto");  // the last row, rewritten
  }
  // Without a memory open nothing is kept: a changed row shows at once.
  db().execute("UPDATE DPT SET DESCRIPCION = 'Cobranza' WHERE DPTO = 'B'");
  run.apply();
  EXPECT_EQ(dict::glo().descpmto.str(), "Cobranza");
  db().execute("UPDATE VSV SET VALOR = 'N'");
  chooseRows({{1, "Ubicacion", "Emp:Ubicacion"}});
  run.apply();
  EXPECT_EQ(dict::glo().descpmto.str(), "");
  // A new run starts from the tables.
  db().execute("UPDATE VSV SET VALOR = 'S'");
  run.reset();
  {
    data::KeyReadMemory memory;
    run.apply();
    EXPECT_EQ(dict::glo().descpmto.str(), "Planta principal");
    run.apply();
    EXPECT_EQ(dict::glo().descpmto.str(), "Planta principal");
  }
}

// What a run's break keeps belongs to the memory it was kept under: a new
// memory opened where the last one stood, or a row written under the open
// one, reads the tables again even when nobody forgot what was kept.
TEST_P(ZebxDisRmptoTest, AKeptBreakHoldsOnlyUnderItsOwnMemory) {
  EmployeeGroupBreak run;
  chooseRows({{1, "Depto", "Emp:Dpto"}});
  std::optional<data::KeyReadMemory> memory;  // the next memory at the same address
  memory.emplace();
  run.apply();
  EXPECT_EQ(dict::glo().descpmto.str(), "Cartera");
  memory.reset();
  db().execute("UPDATE DPT SET DESCRIPCION = 'Cobranza' WHERE DPTO = 'B'");
  memory.emplace();
  run.apply();
  EXPECT_EQ(dict::glo().descpmto.str(), "Cobranza");
  EXPECT_EQ(dict::dpt().departmentDescription.str(), "Cobranza");
  dict::emp().dpto = "Z";
  run.apply();
  EXPECT_EQ(dict::glo().descpmto.str(), "");
  put(dict::dpt(), dict::dptTable(), dict::Dpt{"Z", "Nuevo"});
  run.apply();
  EXPECT_EQ(dict::glo().descpmto.str(), "Nuevo");
  EXPECT_EQ(dict::dpt().departmentDescription.str(), "Nuevo");
}

TEST_P(ZebxDisRmptoTest, CostHistoryBreak) {
  dict::hcc() = {};
  dict::hcc().ccosto = "CC1";
  dict::hcc().concepto = "100";
  chooseRows(
      {{1, "Ccosto", "Hcc:Ccosto"}, {2, "Concepto", "Hcc:Concepto"}, {3, "Grupo", "Emp:Grupo"}});
  zeboDisRmpto();
  EXPECT_EQ(dict::glo().camrpmto.str(), "Hcc:Ccosto,Hcc:Concepto,Emp:Grupo");
  EXPECT_EQ(dict::glo().rpmto.str(), "CC1,100,");
  EXPECT_EQ(dict::glo().descpmto.str(), "Centro de costo uno,Sueldo basico");
  // Written for SQL, the field is evaluated as written and names nothing.
  chooseRows({{1, "Concepto", "HCC.CONCEPTO"}});
  zeboDisRmpto();
  EXPECT_EQ(dict::glo().camrpmto.str(), "HCC.CONCEPTO");
  EXPECT_EQ(dict::glo().rpmto.str(), "");
}

QARU_DATABASE_TEST_SUITE(ZebxDisRmptoTest);

TEST(GroupingBreakRegistry, BothProceduresAreExported) {
  ASSERT_NE(exportedProcedures().find("ZEBX:DISRMPTO"), nullptr);
  EXPECT_EQ(exportedProcedures().find("zebx:disrmpto")->procedure, &zebxDisRmpto);
  ASSERT_NE(exportedProcedures().find("ZEBO:DISRMPTO"), nullptr);
  EXPECT_EQ(exportedProcedures().find("ZEBO:DISRMPTO")->procedure, &zeboDisRmpto);
}

}  // namespace
}  // namespace qaru::criteria
