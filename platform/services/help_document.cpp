/*
 * Finds a help text by document name, reads it whole and shows it line by line in a list window.
 * showHelpDocument drives the rest: readHelpDocument checks the name and loads the file from
 * helpFolder, then HelpWindow splits the text into rows and runs. A refused name and a file that
 * cannot be opened both come back as nullopt, so the user gets the same message for either.
 */
#include "platform/services/help_document.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "framework/runtime/data_folder.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "framework/window/row_source.hpp"
#include "framework/window/window_manager.hpp"

#ifndef QARU_HELP_DIR
#define QARU_HELP_DIR "docs/help"
#endif

namespace qaru::services {
namespace {

bool safeName(std::string_view name) {
  // Two dots in a row are refused anywhere, so "a..b" fails although each of its characters is
  // allowed.
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.' || c == ' ';
    if (!ok) return false;
  }
  return true;
}

const WindowLayout& helpLayout() {
  static const WindowLayout layout{
      .caption = "Ayuda",
      .at = {0, 0, 300, 200},
      .font = {"Arial", 8},
      .resizable = true,
      .controls = {ctl::list("?Texto", "290L(2)|~~@s255@", {5, 5, 290, 170}),
                   ctl::button("?Close", "&Cerrar", {246, 180, 48, 14}).defaultButton()}};
  return layout;
}

class HelpWindow : public WindowManager {
 public:
  HelpWindow(const std::string& caption, const std::string& text)
      : WindowManager(kHelpProcedure), window_(helpLayout()) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      // The file is read in binary, so a line ending in CR LF still carries its CR here;
      // "Uno\r\nDos" must give the rows "Uno" and "Dos".
      if (!line.empty() && line.back() == '\r') line.pop_back();
      rows_.rows().push_back({Value(line)});
    }
    window_.setCaption(caption);
    window_.setRows("?Texto", &rows_);
  }
  Level Init() override {
    if (Level l = WindowManager::Init(); l != Level::Benign) return l;
    AddItem("?Close", Response::Completed);
    Open(window_);
    return Level::Benign;
  }

 private:
  // window_ is given the address of rows_, so rows_ is declared first and destroyed last.
  TableRows rows_;
  Window window_;
};

}  // namespace

std::filesystem::path helpFolder() {
  // A variable that is set but empty counts as not set.
  if (const char* dir = std::getenv("QARU_HELP_DIR"); dir && *dir) return dir;
  return dataFolder("help", QARU_HELP_DIR);
}

std::optional<std::string> readHelpDocument(std::string_view documentName) {
  std::string name = clip(documentName);
  if (!safeName(name)) return std::nullopt;
  // The extension is added here, so callers pass "Zebo_WinInfCol" without it. An empty file is
  // still a document: it gives an empty string and a window with no rows.
  std::ifstream in(helpFolder() / (name + ".txt"), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void showHelpDocument(std::string_view documentName, std::string_view /*application*/,
                      std::string_view moduleName, std::string_view procedureName) {
  auto text = readHelpDocument(documentName);
  if (!text) {
    message("No hay ayuda para el procedimiento " + clip(procedureName), clip(moduleName),
            MessageIcon::Exclamation);
    return;
  }
  HelpWindow w("Ayuda de " + clip(procedureName), *text);
  w.Run();
}

}  // namespace qaru::services
