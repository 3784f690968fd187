/*
 * Builds the pieces that employee listings share: group texts, run date and time, the
 * classification break and the line count. Values enter as getters that read the globals when they
 * run, so a layout built once follows the record being printed.
 */
#include "layouts/report_controls.hpp"

#include "platform/dictionary/dictionary_globals.hpp"

namespace qaru::layouts {

void addClassificationGroupTexts(std::vector<report::Control>& c, const GroupTextsAt& at) {
  const dict::Globals& g = dict::glo();
  c.push_back(shownValue(at.fieldsX, at.y, [&g] { return Value(g.camrpmto.str()); }, at.fieldsPicture,
                         at.fieldsWidth));
  c.push_back(shownValue(at.valueX, at.y, [&g] { return Value(g.rpmto.str()); }, at.valuePicture,
                         at.valueWidth));
  c.push_back(shownValue(at.descriptionX, at.y, [&g] { return Value(g.descpmto.str()); }, "@s50",
                         at.descriptionWidth));
}

report::Band classificationGroupHeader(int height, const GroupTextsAt& at) {
  report::Band b;
  b.name = "RPT:GROUPHEADER";
  b.at.height = height;
  addClassificationGroupTexts(b.controls, at);
  return b;
}

void addRunDateAndTime(std::vector<report::Control>& c, const RunStampAt& at) {
  const dict::Globals& g = dict::glo();
  c.push_back(fixedText(at.labelX, at.dateY, "Fecha :", at.labelWidth).aligned(report::Align::Right));
  c.push_back(shownValue(at.valueX, at.dateY, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(at.labelX, at.timeY, "Hora :", at.labelWidth).aligned(report::Align::Right));
  c.push_back(shownValue(at.valueX, at.timeY, [&g] { return Value(g.hora); }, "@t4.", 900));
}

report::Break classificationBreak(std::string name, std::optional<report::Band> header,
                                  std::optional<report::Band> footer) {
  report::Break b;
  b.name = std::move(name);
  // Looks the value up on each call, so rpmto must already hold the current record's
  // classification when the break is tested.
  b.key = [] { return Value(dict::glo().rpmto.str()); };
  b.header = std::move(header);
  b.footer = std::move(footer);
  return b;
}

// nro is captured by reference: pass a variable that outlives the control. A literal or a value of
// another integer type would bind to a temporary that is gone by the time the getter runs.
report::Control lineCount(int x, int y, const std::int32_t& nro, std::string band,
                          std::string picture, int width) {
  report::Control sum = report::sumAt(x, y, [&nro] { return Value(nro); }, std::move(picture));
  sum.sized(width, kReportLine).tallying({std::move(band)});
  return sum;
}

}  // namespace qaru::layouts
