// The preview's export of the increases report's eight columns: the rows as
// the printed lines give them, and what the dialog is handed each time the
// command is chosen.
#include "reports/common/preview_export.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "framework/runtime/date.hpp"
#include "framework/runtime/testing/file_text.hpp"
#include "framework/window/script_driver.hpp"

namespace qaru::reports {
namespace {

namespace fs = std::filesystem;

// Holds the values the export columns read. The tests overwrite it between printed lines, as a
// report refills its buffers from one record to the next.
struct Line {
  std::string camrpmto, rpmto, apenmb, oficio;
  double salarioCiclo = 0, salario = 0;
  Date fAumento = 0;
  int nro = 1;
};

// Each getter captures `l` by reference, so the Line must outlive the definition and the
// PreviewExport made from it. The value is read when the getter runs, not when the definition is
// built.
PreviewExportDef aumentoDef(const Line& l) {
  return {.procedureName = "Zebo:RptAumento",
          .title = "Reporte Aumento de loss Empleados ",
          .columns = {{"CAMRPMTO", "@S20", [&l] { return Value(l.camrpmto); }},
                      {"RPMTO", "@S20", [&l] { return Value(l.rpmto); }},
                      {"apenmb", "@S20", [&l] { return Value(l.apenmb); }},
                      {"DESCRIPCION", "@s40", [&l] { return Value(l.oficio); }},
                      {"SALARIO", "@n11", [&l] { return Value(l.salarioCiclo); }},
                      {"salario", "@n12.2", [&l] { return Value(l.salario); }},
                      {"F_AUMENTO", "@d6.", [&l] { return Value(l.fAumento); }},
                      {"nro", "@n-3", [&l] { return Value(l.nro); }}},
          .bands = {"detail"}};
}

TEST(PreviewExportTest, RowsHoldThePrintedValuesAsPlainText) {
  Line l{"Area", "1010", "Núñez Peña José", std::string(300, 'x'), 1200000, 2400000.5,
         dateFromYmd(2024, 3, 15)};
  PreviewExport e(aumentoDef(l));
  e.detailPrinted("detail");
  e.detailPrinted("totals");  // not an exported band
  // Row 1 must already hold its own copies of the values by now, since this overwrites what the
  // getters read. `nro` is not given, so it falls back to its default of 1.
  l = {"Area", "1020", "O\"Brien", "", 0, 0, 0};
  // Band names match in any letter case: "DETAIL" counts as "detail". With "totals" left out, the
  // three calls give two rows.
  e.detailPrinted("DETAIL");
  ASSERT_EQ(e.rows().records(), 2u);
  // The pictures are not applied here: 1200000 has no grouping and the date is its bare day
  // number. The text of 300 characters is cut to 255.
  EXPECT_EQ(e.rows().row(1),
            (std::vector<std::string>{"Area", "1010", "Núñez Peña José", std::string(255, 'x'),
                                      "1200000", "2400000.5",
                                      std::to_string(dateFromYmd(2024, 3, 15)), "1"}));
  // Rows count from 1 but the cells inside a row from 0, so [6] is the seventh column, F_AUMENTO.
  EXPECT_EQ(e.rows().row(2)[6], "0");  // a blank date is its day number 0
}

TEST(PreviewExportTest, TheSetupGivesTheColumnsTheNineOptionsAndThePaddedTitle) {
  Line l;
  PreviewExport e(aumentoDef(l));
  for (int twice = 0; twice < 2; ++twice) e.columnSetup();  // made anew, never doubled
  ASSERT_EQ(e.columns().records(), 8u);
  const char* names[] = {"CAMRPMTO", "RPMTO",   "apenmb",    "DESCRIPCION",
                         "SALARIO",  "salario", "F_AUMENTO", "nro"};
  const char* pictures[] = {"@S20", "@S20", "@S20", "@s40", "@n11", "@n12.2", "@d6.", "@n-3"};
  for (std::size_t k = 1; k <= 8; ++k) {
    const auto& c = e.columns().row(k);
    EXPECT_EQ(c.id, static_cast<int>(k));
    EXPECT_EQ(c.nombre.clipped(), names[k - 1]);
    EXPECT_EQ(c.longitud, 100);
    EXPECT_EQ(c.pict.clipped(), pictures[k - 1]);
  }
  std::vector<std::string> options;
  for (std::size_t i = 1; i <= e.options().records(); ++i)
    options.push_back(e.options().row(i).value.str());
  EXPECT_EQ(options, (std::vector<std::string>{"1,2,3,4,5,6,7,8,", ";", "Spanish", "", "1", "",
                                               "8", "HTML|EXCEL|WORD|ASCII|XML|", "REPORT"}));
  EXPECT_EQ(e.title().str().size(), 100u);
  // The title has 34 characters, its final space included, so 66 more blanks fill the width of
  // 100.
  EXPECT_EQ(e.title().str(), "Reporte Aumento de loss Empleados " + std::string(66, ' '));
  // The colon of the procedure name becomes an underscore, and no extension is added yet.
  EXPECT_EQ(fs::path(e.defaultFileName()), fs::current_path() / "Zebo_RptAumento");
}

TEST(PreviewExportTest, TheCommandJoinsThePreviewOnceAndChosenTwiceWritesTheSameFile) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("qaru-preview-export-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  Line l{"Area", "1010", "Núñez Peña José", "Operario <planta>", 1200000, 2400000.5,
         dateFromYmd(2024, 3, 15)};
  PreviewExport e(aumentoDef(l));
  e.detailPrinted("detail");
  report::PrintPreviewClass preview;
  e.addCommands(preview);
  e.addCommands(preview);
  ASSERT_EQ(preview.menuItems().size(), 1u);
  EXPECT_EQ(preview.menuItems()[0].caption, "Exportacion");

  ScriptDriver script;
  // One block of answers for each time the command is chosen, in that order. The file names differ
  // so that both results remain to be compared.
  script.window(services::kExportProcedure)
      .set("?Formato", "HTML")
      .set("?Archivo", (dir / "primera").string())
      .press("?OkButton")
      .window(services::kExportProcedure)
      .set("?Formato", "HTML")
      .set("?Archivo", (dir / "segunda").string())
      .press("?OkButton");
  {
    DriverScope scope(script);
    EXPECT_TRUE(preview.choose("Exportacion"));
    EXPECT_TRUE(preview.choose("Exportacion"));
  }
  script.finish();
  const std::string first = fileText(dir / "primera.html");
  EXPECT_NE(first.find("<td>Operario &lt;planta&gt;</td>"), std::string::npos) << first;
  // Rows or columns piled up by the first export would make the second file differ.
  EXPECT_EQ(first, fileText(dir / "segunda.html"));
  // Still nine after two exports; options added again on each choice would give 18.
  EXPECT_EQ(e.options().records(), 9u);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qaru::reports
