#pragma once
// The classification range forms: ZEBO:FRMQCL ("Asignar Clasificacion"),
// ZEB:FRMQCL (the grouping features) and ZEBO:FRMQCLH (the cost history).
// Each edits the GLO:QCL buffer that its chooser read and, on "Aceptar",
// writes it back by saved priority. The row's label decides how a limit is
// entered: checked against a code table or the organisation structure (a
// miss opens the lookup), chosen in a calendar or a pick list, or free text.
#include <optional>
#include <string>

#include "criteria/range_labels.hpp"
#include "frame/parameter_window.hpp"

namespace qaru::criteria {

inline constexpr const char* kDatesTurnedRound = "La fecha Desde es mayor que la fecha Hasta";

class RangeForm : public ParameterWindow {
 public:
  explicit RangeForm(FormKind kind);

  Level Kill() override;

 protected:
  void setUp() override;
  Level takeAccepted(Level level) override;

 private:
  std::string label() const;
  CString<21>& limit(bool lower);
  const char* entryOf(bool lower) const { return lower ? "?QCL:DESDE" : "?QCL:HASTA"; }
  bool isControl(const char* name) const;

  void setUpEmployee();
  void setUpGrouping();
  void setUpCostHistory();
  void setUpBank();
  void levelButtons(bool replaceLabel);
  // The rows of the grouping features' own (grouping, datum), which the
  // bank form knows too.
  bool groupingRows() const { return kind_ == FormKind::Grouping || kind_ == FormKind::Bank; }
  // The level's name from the structure; the company flag from its DTR row.
  // Answers whether the structure knows the level.
  bool nameLevel(bool replaceLabel);
  std::string structureLevel() const;

  // A typed limit: false when the check ended the handling (focus back on the entry).
  bool checkTyped(bool lower);
  // A "..." button: the lookup without the check.
  void lookupButton(bool lower);
  bool pickInto(bool lower, const char* procedure);
  bool pickMaritalStatus(bool lower);
  void calendar(bool lower);
  void typedDate(bool lower);
  bool typedDayNumber(bool lower);
  bool bankDatesAccepted();
  void fillUpper();
  Level accept();

  FormKind kind_;
  std::optional<QclRecord> opened_;  // the buffer as the bank form found it
  bool accepted_ = false;
};

void zeboFrmQcl();
void zebFrmQcl();
void zeboFrmQclH();
void zeboFrmQclBco();

}  // namespace qaru::criteria
