/*
 * Checks the table registry and the record buffers without a database. The first test walks all
 * definitions and holds them to the rules that lookups and key reads rely on; the others try
 * names, fields, keys, buffer sharing and text widths on chosen tables. The buffers belong to the
 * thread and outlive a test, so values written by one test can still be there in the next.
 */
#include "platform/dictionary/tables.hpp"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace qaru::dict {
namespace {

TEST(Tables, EveryDefinitionIsConsistent) {
  std::set<std::string> names;
  for (const data::TableDef* t : allTables()) {
    SCOPED_TRACE(t->name);
    EXPECT_TRUE(names.insert(t->name).second) << "table listed twice";
    ASSERT_NE(t->record, nullptr);
    // Prefix and table name are the same, so a field name such as "EMP:AREA" leads to its table by
    // either.
    EXPECT_EQ(t->record->prefix, t->name);
    ASSERT_EQ(t->columns.size(), t->record->fields.size());
    std::set<std::string> cols(t->columns.begin(), t->columns.end());
    EXPECT_EQ(cols.size(), t->columns.size()) << "two fields share an SQL column";
    EXPECT_FALSE(t->primaryKey.empty());
    ASSERT_FALSE(t->keys.empty());
    // Key reads build the name of the first key this way: "ARE" must have "ARELLAVE".
    EXPECT_EQ(t->keys.front().name, t->name + "LLAVE");
    for (const data::KeyDef& k : t->keys) {
      // Key fields are positions in the record's field list.
      for (int f : k.fields) EXPECT_TRUE(f >= 0 && f < static_cast<int>(t->record->fields.size()));
    }
    RecordRef r = recordOf(*t);
    ASSERT_TRUE(r.valid());
    // Every field can be written and read back through its descriptor.
    for (std::size_t i = 0; i < t->record->fields.size(); ++i) {
      const FieldDef& f = t->record->fields[i];
      // A single digit fits even a text field one character wide and reads back as the same text
      // from a number.
      r.set(static_cast<int>(i), f.isText() ? Value("7") : Value(7));
      EXPECT_EQ(r.get(static_cast<int>(i)).toText(), "7") << f.name;
    }
    // Leaves the shared buffer empty for the tests that follow.
    r.clear();
  }
  for (const char* t :
       {"EMP", "HSL", "TNM", "NOM", "CPR", "CPT", "HCC", "ARE", "DPT", "CCO", "OFI", "REL",
        "RSI", "TUR", "HOR", "DCT", "CIU", "CTB", "TMT", "BCO", "AGR", "DEP", "OGR", "AGD",
        "DTR", "DTS", "DTX", "VSV", "CHQ", "LGJ", "CRG", "ESE", "ESS", "SER", "ACU"}) {
    EXPECT_TRUE(names.count(t)) << t;
  }
}

TEST(Tables, FoundByNameOrPrefixInAnyCase) {
  EXPECT_EQ(findTable("emp"), &empTable());
  EXPECT_EQ(findTable("Hsl"), &hslTable());
  EXPECT_EQ(findTable("ascp"), &ascpTable());
  EXPECT_EQ(findTable("XYZ"), nullptr);
  EXPECT_EQ(findTable(""), nullptr);
}

TEST(Tables, DefinedTablesKeepTheGivenOrderAndLeaveOutTheUnknown) {
  // Unknown and empty names drop out, while "emp" keeps the caller's lower case.
  EXPECT_EQ(definedTables({"LGJ", "XYZ", "emp", "", "ARE"}),
            (std::vector<std::string>{"LGJ", "emp", "ARE"}));
  EXPECT_TRUE(definedTables({}).empty());
}

TEST(Tables, FieldsNamedWithPrefixInAnyCase) {
  struct Case {
    const char* name;
    const data::TableDef* table;
    const char* field;
    int width;
  };
  const Case cases[] = {
      {"Emp:Area", &empTable(), "AREA", 20},
      {"emp:rel_sindical", &empTable(), "REL_SINDICAL", 20},
      {"Hsl:cod_motivo", &hslTable(), "COD_MOTIVO", 2},
      {"EMP:EMPLEADO", &empTable(), "EMPLEADO", 20},
      {"ciu:citycode", &ciuTable(), "CityCode", 5},
      {"DCT:DocumentClassCode", &dctTable(), "DocumentClassCode", 6},
      {"cpr:periodo", &cprTable(), "PERIODO", 2},
  };
  for (const Case& c : cases) {
    FieldLocation loc = findField(c.name);
    ASSERT_TRUE(loc.found()) << c.name;
    EXPECT_EQ(loc.table, c.table) << c.name;
    // The field keeps the spelling of its definition, whatever case it was asked for in.
    EXPECT_EQ(loc.table->record->fields[loc.field].name, c.field);
    EXPECT_EQ(loc.table->record->fields[loc.field].width(), c.width) << c.name;
  }
  EXPECT_FALSE(findField("emp:nothing").found());
  // Without a colon there is no prefix to choose a table by, even though EMP has such a field.
  EXPECT_FALSE(findField("area").found());
  EXPECT_FALSE(findField("zzz:area").found());
}

TEST(Tables, KeysByTheirNames) {
  EXPECT_EQ(empTable().keys[empTable().keyIndex("EMP:EMPLLAVE")].fields, std::vector<int>{0});
  int k5 = empTable().keyIndex("emp:empllave5");
  ASSERT_GE(k5, 0);
  EXPECT_EQ(empTable().record->fields[empTable().keys[k5].fields[0]].name, "APELLIDO");
  // A key is found without its prefix as well.
  int h = hslTable().keyIndex("HSLLLAVE");
  ASSERT_GE(h, 0);
  EXPECT_EQ(hslTable().keys[h].fields[0], 0);
  EXPECT_EQ(empTable().keyIndex("EMP:NOKEY"), -1);
}

TEST(Tables, BufferIsSharedByAccessorAndRecordRefButNotByThreads) {
  emp().empleado = "E001";
  EXPECT_EQ(recordOf("emp").get(0).toText(), "E001");
  recordOf(empTable()).set(empTable().record->find("AREA"), Value("ADM"));
  EXPECT_EQ(emp().area.str(), "ADM");
  std::string seenByOther = "unset";
  // The new thread sees its own blank buffer. The join comes before the comparison, so the text is
  // fully written when it is read.
  std::thread([&] { seenByOther = emp().empleado.str(); }).join();
  EXPECT_EQ(seenByOther, "");
  EXPECT_EQ(emp().empleado.str(), "E001");
}

TEST(Tables, TextsAreCutToTheirWidth) {
  // The first characters are kept: five for a city code, six for a document class.
  ciu().cityCode = "050011";
  EXPECT_EQ(ciu().cityCode.str(), "05001");
  dct().documentClassCode = "CEDULAX";
  EXPECT_EQ(dct().documentClassCode.str(), "CEDULA");
}

}  // namespace
}  // namespace qaru::dict
