/*
 * Assembles the classification chooser's window: a sheet with one tab, a four-column list inside
 * it, and the caller's buttons after them.
 */
#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

// The last column is 160 wide when fieldPicture is exactly "@s40" and 80 for any other picture,
// "@s30" included.
WindowLayout fieldListChooser(const std::string& classificationHeading,
                              const std::string& fieldPicture, std::vector<ControlDef> buttons) {
  WindowLayout layout{
      .caption = "Clasificación",
      .at = {0, 0, 400, 200},
      .font = {"Arial", 8},
      .controls = {
          ctl::sheet("?CurrentTab", {4, 4, 392, 168}),
          ctl::tab("?Tab:1", "Clasificación").in("?CurrentTab"),
          ctl::list("?LIST1",
                    "34R(2)|M~Prioridad~@n3@80L(2)|M~" + classificationHeading +
                        "~@s20@80L(2)|M~Desde~@s20@80L(2)|M~Hasta~@s20@" +
                        (fieldPicture == "@s40" ? "160" : "80") + "L(2)|M~Campo a Listar~" +
                        fieldPicture + "@",
                    {10, 22, 380, 144})
              .in("?Tab:1"),
      }};
  // The vector was passed by value, so its elements can be moved out.
  for (ControlDef& b : buttons) layout.controls.push_back(std::move(b));
  return layout;
}

}  // namespace qaru::layouts
