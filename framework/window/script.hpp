#pragma once
// The steps of a window script, one a line, "#" starts a comment:
//   window NAME                  wait for that procedure's window (any letter case)
//   set ?CONTROL VALUE           type / choose by text / tick (1 or 0) / pick an option
//   press ?CONTROL               press a button (or toggle a check box, pick a radio)
//   select ?LIST ROW             highlight a row of a list (from 1)
//   key KEY                      a key: Alt+F12, Esc, Enter, Alt+S
//   cancel                       close the top window as the user's close box does
//   wait N                       let N timer events pass on the top window (a
//                                report's progress window reads records on
//                                each), then go on with the next step
//   message "TEXT" BUTTON        expect a message box with exactly this text; answer it
//   device ARGS...               answered by the output-device dialog's handler
//   preview ARGS...              answered by the preview's handler
// A value or text with blanks, "#" or quotes is written in double quotes, a
// quote inside doubled ("").
#include <string>
#include <string_view>
#include <vector>

namespace qaru {

struct ScriptStep {
  std::string verb;               // lower case
  std::vector<std::string> args;  // unquoted
  std::string source;             // file name or "guion"
  int line = 0;
  int key = 0;  // key steps: the parsed code
  // "guion:4 (press ?OkButton)" for error messages.
  std::string where() const;
  std::string text() const;  // the step written back as a script line
};

// Throws ScriptError naming the line for a step it cannot read.
std::vector<ScriptStep> parseScript(std::string_view text, const std::string& source = "guion");
// Checks and completes one step (builder steps go through it too).
ScriptStep makeStep(std::string verb, std::vector<std::string> args, const std::string& source,
                    int line);

}  // namespace qaru
