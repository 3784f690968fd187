/*
 * Checks the module's global variables both directly and through their bindings by name: widths,
 * start values, types, separation by thread, and the queue records. Two tables hold the expected
 * declarations, and the tests walk them, comparing each row with the binding found under its name.
 * The fixture resets three groups of globals around each test. The request variables and the queue
 * buffer of qcli lie outside that reset, so the tests that change them put them back themselves.
 */
#include "frame/globals.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "frame/global_bindings.hpp"
#include "frame/module_queues.hpp"

using namespace qaru;

namespace {

class GlobalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    glo() = ModuleGlobals{};
    dict::glo() = dict::Globals{};
    kwd() = ServiceGlobals{};
  }
  // Resets once more so that a later suite in the same program does not start with values left by
  // this one.
  void TearDown() override { SetUp(); }
};

// A CSTRING's declared size includes its closing zero, so it keeps one character less than
// declared; a STRING keeps the full width and is padded with blanks. Text that is too long is cut
// without an error.
TEST_F(GlobalsTest, TextsKeepTheirWidths) {
  glo().tipo_inf = "Sin Clasificación y algo mas";  // CSTRING(21): 20 characters
  EXPECT_EQ(glo().tipo_inf.str(), "Sin Clasificación y ");
  glo().tope = "TM";  // CSTRING(2): one letter
  EXPECT_EQ(glo().tope.str(), "T");
  kwd().destino = "Archivo";  // STRING(9): blank-padded
  EXPECT_EQ(kwd().destino.str(), "Archivo  ");
  reportTextFileName() = std::string(100, 'x');
  EXPECT_EQ(reportTextFileName().str().size(), 80u);
  // The declared size is 10040, which leaves 10039 characters after the closing zero.
  dict::glo().filtrado = std::string(20000, 'a');
  EXPECT_EQ(dict::glo().filtrado.str().size(), 10039u);
}

// Relies on SetUp having assigned freshly constructed groups, so it checks their default values.
TEST_F(GlobalsTest, StartZeroOrEmpty) {
  EXPECT_EQ(glo().retirados, 0);
  EXPECT_EQ(glo().dias_ano, 0.0);
  EXPECT_EQ(glo().f_d, 0);
  EXPECT_TRUE(dict::glo().orden.empty());
  EXPECT_TRUE(kwd().proceso.empty());
  // A STRING that holds only blanks counts as empty, yet its text still has the full declared
  // length of 25.
  EXPECT_EQ(kwd().proceso.str().size(), 25u);
  EXPECT_EQ(dict::glo().qcl.records(), 0u);
}

// One expected global. The size is the declared one, closing zero included for a CSTRING, and 0
// for the types that have no width to declare.
struct Declared {
  const char* name;
  FieldType type;
  int size;
};

// Types and widths as the suite declares them.
const Declared kDeclared[] = {
    {"GLO:RETIRADOS", FieldType::Byte, 0},
    {"GLO:SALTO", FieldType::Byte, 0},
    {"GLO:TIPO_INF", FieldType::CString, 21},
    {"GLO:TIP_PR", FieldType::CString, 21},
    {"GLO:DIAS_ANO", FieldType::Real, 0},
    {"GLO:TOPE", FieldType::CString, 2},
    {"GLO:TOPE_MINIMO", FieldType::Real, 0},
    {"GLO:TOPE_MAXIMO", FieldType::Real, 0},
    {"GLO:F_D", FieldType::Date, 0},
    {"GLO:F_H", FieldType::Date, 0},
    {"GLO:FEC_D", FieldType::Date, 0},
    {"GLO:FEC_H", FieldType::Date, 0},
    {"GLO:FEC", FieldType::Date, 0},
    {"GLO:APENMB", FieldType::CString, 36},
    {"GLO:TIPO_INFOR", FieldType::CString, 22},
    {"GLO:POS", FieldType::Long, 0},
    {"GLO:INFORME", FieldType::CString, 21},
    {"GLO:TIP_DAT", FieldType::CString, 21},
    {"GLO:REGLA", FieldType::CString, 226},
    {"GLO:TODOS", FieldType::Byte, 0},
    {"GLO:INFORMACION", FieldType::CString, 26},
    {"GLO:PARCIALES", FieldType::Byte, 0},
    {"GLO:CLASIFICA", FieldType::CString, 13},
    {"GLO:CLASIF_INF", FieldType::CString, 21},
    {"GLO:INICIO", FieldType::Long, 0},
    {"GLO:INCREMENTO", FieldType::Long, 0},
    {"GLO:ASOCIACION_D", FieldType::CString, 5},
    {"GLO:ASOCIACION_H", FieldType::CString, 5},
    {"GLO:CPT_D", FieldType::CString, 5},
    {"GLO:CPT_H", FieldType::CString, 5},
    {"GLO:AGRUP_CPT_D", FieldType::CString, 21},
    {"GLO:ANO_D", FieldType::CString, 5},
    {"GLO:MES_D", FieldType::CString, 3},
    {"GLO:PRD_D", FieldType::CString, 3},
    {"GLO:ANO_H", FieldType::CString, 5},
    {"GLO:MES_H", FieldType::CString, 3},
    {"GLO:PRD_H", FieldType::CString, 3},
    {"GLO:PORC_INCREM", FieldType::Long, 0},
    {"GLO:POR_PROY", FieldType::Long, 0},
    {"GLO:CAMPO", FieldType::CString, 21},
    {"GLO:PARAM", FieldType::CString, 61},
    {"GLO:ACUMULADO", FieldType::CString, 61},
    {"GLO:TIPO", FieldType::CString, 2},
    {"GLO:TODOS_ANOS", FieldType::Byte, 0},
    {"GLO:ASOCIACION", FieldType::CString, 5},
    {"GLO:F_ANTIGUEDAD", FieldType::Date, 0},
    {"GLO:REL_LAB_D", FieldType::CString, 21},
    {"GLO:REL_LAB_H", FieldType::CString, 21},
    {"GLO:CCOSTO_D", FieldType::CString, 7},
    {"GLO:CCOSTO_H", FieldType::CString, 7},
    {"GLO:MOT_AUM", FieldType::CString, 5},
    {"GLO:CLASE_D", FieldType::CString, 3},
    {"GLO:ANOS_DESC", FieldType::CString, 51},
    {"GLO:ANOS1", FieldType::Real, 0},
    {"GLO:STRING99", FieldType::CString, 21},
    {"GLO:INDICE", FieldType::CString, 21},
    {"GLO:E_D", FieldType::CString, 21},
    {"GLO:E_H", FieldType::CString, 21},
    {"GLO:TIPO_NOM", FieldType::CString, 5},
    {"GLO:CLASE_NOM", FieldType::CString, 5},
    {"GLO:CLASE_ANTG", FieldType::CString, 3},
    {"GLO:FECHA", FieldType::Date, 0},
    {"GLO:HORA", FieldType::Time, 0},
    {"GLO:FILTRADO", FieldType::CString, 10040},
    {"GLO:ORDEN", FieldType::CString, 10040},
    {"GLO:CAMRPMTO", FieldType::CString, 256},
    {"GLO:RPMTO", FieldType::CString, 256},
    {"GLO:DESCPMTO", FieldType::CString, 256},
    {"KWD:PROCESO", FieldType::String, 25},
    {"KWD:APLICACION", FieldType::String, 12},
    {"KWD:GRUPO", FieldType::String, 4},
    {"KWD:A_ADI", FieldType::Byte, 0},
    {"KWD:A_MOD", FieldType::Byte, 0},
    {"KWD:A_BOR", FieldType::Byte, 0},
    {"KWD:A_VERONLY", FieldType::Byte, 0},
    {"KWD:CNFOPCION", FieldType::String, 60},
    {"KWD:DESTINO", FieldType::String, 9},
    {"KWD:TMPFILE", FieldType::String, 60},
    {"KWD:NCOPIAS", FieldType::Short, 0},
    {"KWD:GENPRINT", FieldType::CString, 31},
    {"KWD:SAVPRINTER", FieldType::String, 30},
    {"KWD:LANDSCAPE", FieldType::Byte, 0},
    {"KWD:SLCFONT", FieldType::Byte, 0},
    {"KWD:TYPEFACE", FieldType::String, 20},
    {"KWD:FONTSIZE", FieldType::Long, 0},
    {"KWD:FONTCOLOR", FieldType::Long, 0},
    {"KWD:FONTSTYLE", FieldType::Long, 0},
};

// Works in both directions: each row of the table must be bound with the stated type and size, and
// the count at the end catches a binding that has no row.
TEST_F(GlobalsTest, EveryGlobalIsBoundWithItsTypeAndWidth) {
  for (const Declared& d : kDeclared) {
    const GlobalVariable* v = findGlobalVariable(d.name);
    // Stops the test here, because the next lines read through the pointer.
    ASSERT_NE(v, nullptr) << d.name;
    EXPECT_EQ(v->name, d.name);
    EXPECT_EQ(v->field->type, d.type) << d.name;
    EXPECT_EQ(v->field->size, d.size) << d.name;
  }
  // The imported texts whose widths the suite leaves open are there too.
  for (const char* name : {"GLO:CIAUSR", "GLO:DRIVERPEGAR", "GLO:EMPRESA", "GLO:USUARIO",
                           "KWD:USUARIO", "KWD:COMPANIA", "KWD:LOGO"}) {
    EXPECT_NE(findGlobalVariable(name), nullptr) << name;
  }
  // The 7 is the number of names in the list above. A newly bound global needs either a row in the
  // table or a name in that list together with a higher number here.
  EXPECT_EQ(globalVariables().size(), std::size(kDeclared) + 7);
}

// A binding is a view on the variable itself, not a copy: what is set through it shows in the
// global, and the other way round. The width rules hold on this path too.
TEST_F(GlobalsTest, BindingsReadAndWriteTheVariablesInAnyLetterCase) {
  const GlobalVariable* tipoInf = findGlobalVariable("glo:Tipo_Inf");
  ASSERT_NE(tipoInf, nullptr);
  tipoInf->set(Value("Bonificacion con un texto largo"));
  EXPECT_EQ(glo().tipo_inf.str(), "Bonificacion con un ");
  glo().dias_ano = 360;
  EXPECT_EQ(findGlobalVariable("GLO:DIAS_ANO")->get().toNumber(), 360);
  // 257 does not fit in eight bits: 257 - 256 leaves 1.
  findGlobalVariable("glo:retirados")->set(Value(257));  // a BYTE wraps
  EXPECT_EQ(glo().retirados, 1);
  findGlobalVariable("kwd:destino")->set(Value("Archivo"));
  EXPECT_EQ(kwd().destino.str(), "Archivo  ");
  // A date is set and read back as a plain whole number.
  findGlobalVariable("glo:f_d")->set(Value(80000));
  EXPECT_EQ(glo().f_d, 80000);
  EXPECT_EQ(findGlobalVariable("GLO:NADA"), nullptr);
  // The prefix is part of the name, so the bare field name finds nothing.
  EXPECT_EQ(findGlobalVariable("TIPO_INF"), nullptr);
}

TEST_F(GlobalsTest, RequestVariablesArePerThread) {
  requests().globalRequest = Request::Select;  // select a record
  // Starts at a value other than the expected one, so None can only have come from the new thread.
  Request seen = Request::ViewOnly;
  // The join comes before the check, so the other thread has finished writing when the value is
  // read.
  std::thread([&seen] { seen = requests().globalRequest; }).join();
  EXPECT_EQ(seen, Request::None);
  EXPECT_EQ(requests().globalRequest, Request::Select);
  // SetUp does not touch the request variables, so the Select would otherwise stay for later tests
  // on this thread.
  requests() = {};
}

// A bound record reads and writes the queue's buffer, not its stored rows. So a value put into the
// buffer is visible through the record at once, without adding a row.
TEST_F(GlobalsTest, QueueRecordsAreBoundByTheirNames) {
  RecordRef qcli = findBoundRecord("QCLI");
  ASSERT_TRUE(qcli.valid());
  int field = qcli.def().find("QCLI:EST_CIVIL");
  // A negative index means that the record has no such field, and it must not reach get below.
  ASSERT_GE(field, 0);
  moduleQueues().qcli.buffer().est_civil = "CA";
  EXPECT_EQ(qcli.get(field).toText(), "CA");

  RecordRef qcl = findBoundRecord("glo:qcl");
  ASSERT_TRUE(qcl.valid());
  // The field is declared with size 61, so of the 70 characters 60 stay.
  qcl.set(qcl.def().find("qcl:clasifica"), Value(std::string(70, 'x')));
  EXPECT_EQ(dict::glo().qcl.buffer().clasifica.str().size(), 60u);
  qcl.set(qcl.def().find("QCL:CAMPO"), Value("Emp:Dpto"));
  EXPECT_EQ(dict::glo().qcl.buffer().campo.str(), "Emp:Dpto");

  for (const char* name : {"qcll", "qcls", "qcla", "qsal", "qag", "qcon"}) {
    EXPECT_TRUE(findBoundRecord(name).valid()) << name;
  }
  EXPECT_EQ(findBoundRecord("qxx").valid(), false);
  // The module's queues are not part of the fixture's reset, so the "CA" is taken out here.
  moduleQueues().qcli.clearBuffer();
}

// One expected field of a queue record: the name the record is bound under, the field's full name
// with its prefix, and its type and size. As in the table of globals, size 0 goes with types that
// have no declared width.
struct QueueField {
  const char* record;
  const char* field;
  FieldType type;
  int size;
};

const QueueField kQueueFields[] = {
    {"glo:qcl", "QCL:CNS", FieldType::Long, 0},
    {"glo:qcl", "QCL:CLASIFICA", FieldType::CString, 61},
    {"glo:qcl", "QCL:DESDE", FieldType::CString, 21},
    {"glo:qcl", "QCL:HASTA", FieldType::CString, 21},
    {"glo:qcl", "QCL:CAMPO", FieldType::CString, 41},
    {"glo:qcl", "QCL:CriteriaSavedPriority", FieldType::Long, 0},
    {"glo:qcl", "QCL:CriteriaSortLabel", FieldType::String, 20},
    {"glo:qcl", "QCL:CriteriaCompanyLevelFlag", FieldType::Byte, 0},
    {"qcll", "QCLL:LIM_INF", FieldType::Long, 0},
    {"qcll", "QCLL:RANGO", FieldType::Long, 0},
    {"qcli", "QCLI:DESCRIPCION", FieldType::String, 20},
    {"qcls", "QCLS:SEXO", FieldType::String, 1},
    {"qcla", "QCLA:CAMPO", FieldType::String, 20},
    {"qcla", "QCLA:DESC", FieldType::String, 40},
    {"qsal", "QSAL:EMPLEADO", FieldType::String, 20},
    {"qsal", "QSAL:NOMBRE", FieldType::String, 35},
    {"qsal", "QSAL:SAL_M", FieldType::Real, 0},
    {"qsal", "QSAL:OTRO", FieldType::String, 20},
    {"qag", "QAG:CAMPO", FieldType::String, 20},
    {"qag", "QAG:DESCRIPCION", FieldType::String, 30},
    {"qag", "QAG:AGRUPACION", FieldType::String, 20},
    {"qcon", "QCON:CONCEPTO", FieldType::String, 5},
    {"qcon", "QCON:HORAS", FieldType::Real, 0},
    {"qcon", "QCON:VALOR", FieldType::Real, 0},
    {"qcon", "QCON:CONTADOR", FieldType::Long, 0},
};

// Looks each record up afresh by name and then the field in its definition, so the test does not
// depend on the position of a field. The table need not be complete: a field without a row is not
// noticed here.
TEST_F(GlobalsTest, QueueFieldsHaveTheirTypesAndWidths) {
  for (const QueueField& q : kQueueFields) {
    RecordRef r = findBoundRecord(q.record);
    int i = r.def().find(q.field);
    // Guards the two lines below, which use the result as an index.
    ASSERT_GE(i, 0) << q.field;
    EXPECT_EQ(r.def().fields[i].type, q.type) << q.field;
    EXPECT_EQ(r.def().fields[i].size, q.size) << q.field;
  }
}

}  // namespace
