#include "framework/qt/qt_app.hpp"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>

namespace qaru::qt {

bool hasDisplay() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

void installFontSubstitutions() {
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("Helvetica", "Liberation Sans");
  // The old dialog face is wider than Arial; DejaVu Sans comes closest, so
  // dialog units measured on it keep prompts clear of their entries.
  QFont::insertSubstitutions("Microsoft Sans Serif", {"DejaVu Sans", "Liberation Sans"});
  QFont::insertSubstitutions("MS Sans Serif", {"DejaVu Sans", "Liberation Sans"});
  // The system's window font, which window layouts measure in: a plain
  // 10-point sans face whose letters average 8 pixels at 96 DPI.
  QFont::insertSubstitutions("System", {"DejaVu Sans", "Liberation Sans"});
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
}

bool installSpanishTranslations() {
  // Qt's own dialogs (print, files, colours) and its context menus speak
  // the system's language: Spanish, whatever the machine's locale.
  static QTranslator* qtTexts = nullptr;
  if (qtTexts != nullptr) return true;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QLocale(QLocale::Spanish, QLocale::Colombia), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;  // without the package the dialogs stay in English
  }
  QCoreApplication::installTranslator(translator);
  qtTexts = translator;
  return true;
}

QApplication& ensureApplication() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    return *existing;
  }
  if (!hasDisplay()) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  // QApplication keeps references to argc and argv for its whole life.
  static int argc = 1;
  static char name[] = "qaru";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  // The windows run their own nested loops; closing the last one must not
  // end the application under the loops of windows still to come.
  app->setQuitOnLastWindowClosed(false);
  installFontSubstitutions();
  installSpanishTranslations();
  return *app;
}

}  // namespace qaru::qt
