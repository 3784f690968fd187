// Window models shown through the Qt driver offscreen: a parameter window in
// the shape of the columnar-report one, driven by simulated input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <functional>

#include "framework/qt/qt_window_driver.hpp"
#include "framework/qt/tests/test_support.hpp"
#include "framework/qt/tests/ui_steps.hpp"
#include "framework/qt/window_view.hpp"
#include "framework/window/keys.hpp"
#include "framework/window/window_manager.hpp"

namespace qaru::qt {
namespace {

// Variables bound to the parameter window. tipDat starts as Salario, so the days list is hidden
// when the window opens.
struct Globals {
  CString<21> informe;
  CString<21> tipDat = "Salario";
  double diasAno = 365;
  CString<21> desde, hasta;
  CString<2> retirados = "0";
};

// Positions and sizes are in dialog units, not pixels. Bars separate the choices of a drop list,
// so Antiguedad has index 2 in the first list and 360 has index 1 in the second; the test picks
// them by these numbers.
WindowLayout parameterLayout() {
  WindowLayout layout;
  layout.caption = "Parametros para Informes Columnarios";
  layout.at = {0, 0, 149, 110};
  layout.controls = {
      ctl::prompt("?GLO:INFORME:PROMPT", "Informe Columnario:", {14, 7}),
      ctl::entry("?GLO:INFORME", "@s20", {65, 7, 52, 9}).msg("Informe Columnario:").tip("Seleccionar Informe"),
      ctl::button("?CALLLOOKUP", "...", {118, 6, 12, 10}),
      ctl::prompt("?GLO:TIP_DAT:PROMPT", "Tipo de Promedio :", {18, 20}),
      ctl::dropList("?GLO:TIP_DAT", "Edades|Salario|Antiguedad|Ninguno", {65, 20, 52, 9})
          .msg("Tipo de Dato").tip("Campo para promedio"),
      ctl::prompt("?GLO:DIAS_ANO:PROMPT", "Dias del Año:", {30, 33}),
      ctl::dropList("?GLO:DIAS_ANO", "365|360", {65, 33, 29, 9}).tip("Días del Año"),
      ctl::string("?STRING1", "EMPLEADOS", {68, 47}),
      ctl::prompt("?GLO:E_D:PROMPT:3", "Desde:", {45, 57}),
      ctl::entry("?GLO:E_D", "@s12", {65, 57, 35, 9}).msg("Empleado").tip("Límite Inferior"),
      ctl::button("?CALLLOOKUP:4", "...", {101, 56, 10, 11}),
      ctl::prompt("?GLO:E_D:PROMPT:4", "Hasta:", {46, 70}),
      ctl::entry("?GLO:E_H", "@s12", {65, 70, 35, 9}).msg("Empleado").tip("Límite Superior"),
      ctl::button("?CALLLOOKUP:5", "...", {101, 69, 10, 11}).disabled(),
      ctl::button("?OKBUTTON", "Clasificación", {25, 90, 41, 14}).defaultButton(),
      ctl::button("?CLOSE", "Cancelar", {83, 90, 0, 16}).withIcon("cancelar.ico"),
  };
  for (ControlDef& c : layout.controls) c.font = {"Arial", 8};
  return layout;
}

// The list format describes two columns, matching the two values in each row InnerManager
// supplies. The ampersand in Aceptar makes Alt+A press the button, which is how the test closes
// this window.
WindowLayout innerLayout() {
  WindowLayout layout;
  layout.caption = "Clasificacion";
  layout.at = {0, 0, 100, 60};
  layout.controls = {
      ctl::list("?List", "40L(2)|M~Campo~@s10@60L(2)|~Descripción~@s30@", {4, 4, 92, 36}),
      ctl::check("?Retirados", "&Retirados", {4, 44, 40, 10}),
      ctl::button("?OkButton", "&Aceptar", {50, 44, 45, 14}),
  };
  return layout;
}

// A small window opened from the parameter window, to show nesting. Windows
// outlive their managers, as the procedures make them.
class InnerManager : public WindowManager {
 public:
  explicit InnerManager(Window& w) : WindowManager("Zebo:WinCla"), window_(w) {
    rows_ = TableRows({{Value("ARE"), Value("Area")}, {Value("CCO"), Value("Centro de costo")}});
  }
  Level Init() override {
    WindowManager::Init();
    window_.setRows("?List", &rows_);
    Open(window_);
    AddItem(ControlId("?OkButton"), Response::Completed);
    return Level::Benign;
  }
  // Copies the selected row and the check box into plain members before the base Kill runs, so the
  // caller can read them after Run returns. Rows count from 1: picking the second row gives 2.
  Level Kill() override {
    chosen = window()->selectedRow("?List");
    checked = window()->control("?Retirados").contents.toText();
    return WindowManager::Kill();
  }
  int chosen = 0;
  std::string checked;

 private:
  Window& window_;
  TableRows rows_;
};

// Init opens the window and sets the days list, TakeAccepted reacts to the drop list and the
// default button, and the public fields record what happened for the test. It keeps references to
// the globals and the window, so both must outlive it.
class ParameterManager : public WindowManager {
 public:
  ParameterManager(Globals& g, Window& w) : WindowManager("Zebo:WinInfCol"), g_(g), window_(w) {}
  Level Init() override {
    WindowManager::Init();
    firstField = 1;
    AddItem(ControlId("?CLOSE"), Response::Cancelled);
    Open(window_);
    // Keys have to be alerted to arrive as AlertKey events, so Alt+F10, left out here, must not
    // turn up in keysSeen.
    window_.alert(keys::kAltF12);
    window_.alert(keys::kAltF11);
    daysVisibility();
    return Level::Benign;
  }
  Level TakeAccepted() override {
    const Level lvl = WindowManager::TakeAccepted();
    Window& w = *window();
    if (field() == w.number("?GLO:TIP_DAT")) daysVisibility();
    if (field() == w.number("?OKBUTTON")) {
      // Moves what is on screen into the bound variables, so the check on informe sees the text
      // typed and not an older value.
      w.update();
      if (g_.informe.empty()) {
        messageAnswer = message("Debe Indicar Campos de Pantalla ", "Atencion", MessageIcon::Asterisk);
        w.select("?GLO:INFORME");
        return Level::Notify;
      }
      // Declared before its manager so that it is destroyed after it. Run blocks until the nested
      // window closes, and only then are the results copied and the timer started.
      Window innerWindow(innerLayout());
      InnerManager inner(innerWindow);
      innerResponse = inner.Run();
      innerRow = inner.chosen;
      innerCheck = inner.checked;
      w.setTimer(2);
    }
    return lvl;
  }
  Level TakeWindowEvent() override {
    if (event().kind == EventKind::AlertKey) keysSeen.push_back(event().key);
    return WindowManager::TakeWindowEvent();
  }
  Level TakeTimer() override {
    // The third tick switches the timer off, so ticks ends at 3 however long the window stays
    // open.
    if (++ticks == 3) window()->setTimer(0);
    return Level::Benign;
  }

  std::vector<int> keysSeen;
  int messageAnswer = 0, innerRow = 0, ticks = 0;
  Response innerResponse = Response::None;
  std::string innerCheck;

 private:
  // Hides both controls first and shows them again only for the one value that needs them, so the
  // result does not depend on their state before the call. Comparing in capitals lets the list's
  // Antiguedad match.
  void daysVisibility() {
    Window& w = *window();
    w.hide("?GLO:DIAS_ANO:PROMPT");
    w.hide("?GLO:DIAS_ANO");
    if (upper(clip(g_.tipDat.str())) == "ANTIGUEDAD") {
      w.unhide("?GLO:DIAS_ANO:PROMPT");
      w.unhide("?GLO:DIAS_ANO");
    }
  }
  Globals& g_;
  Window& window_;
};

// Looks in the window opened last, so the same call finds controls of the nested window while it
// is on top and of the parameter window once that has closed. A control of another widget type
// gives null.
template <class T>
T* widget(QtWindowDriver& driver, const char* use) {
  return qobject_cast<T*>(driver.views().back()->widgetFor(use));
}

void save(QWidget* w, const std::string& name) {
  ASSERT_TRUE(w->grab().save(QString::fromStdString(test::outDir() + "/" + name)));
}

TEST(QtWindowDriverTest, ParameterWindowTakesInputNestsAWindowAndCloses) {
  test::offscreenApp();
  QtWindowDriver driver;
  DriverScope scope(driver);
  Globals g;
  Window window(parameterLayout(), {{"?GLO:INFORME", bind(g.informe)}, {"?GLO:TIP_DAT", bind(g.tipDat)},
                                    {"?GLO:DIAS_ANO", bind(g.diasAno)}, {"?GLO:E_D", bind(g.desde)},
                                    {"?GLO:E_H", bind(g.hasta)}});
  ParameterManager manager(g, window);
  QString messageText;
  bool daysShownAfterAntiguedad = false;
  QRect entryGeometry;
  QString statusText;
  // Steps are queued here and run later, while manager.Run() is handling events. A step returns
  // true when it is finished and false to be tried again, which is how the first and last ones
  // wait.
  test::Steps steps(driver);
  steps.then([&] {  // activation comes asynchronously from the platform
    if (driver.views().empty() || !driver.views().back()->isActiveWindow()) return false;
    widget<QLineEdit>(driver, "?GLO:E_D")->setFocus();
    return true;
  });
  steps.then([&] {
    // Read in a step of its own, after the focus change has been handled, since the status line
    // shows the focused entry's message.
    statusText = driver.views().back()->statusLine()->currentMessage();
    return true;
  });
  for (auto& step : std::vector<std::function<void()>>{
      [&] {
        entryGeometry = widget<QLineEdit>(driver, "?GLO:INFORME")->geometry();
        EXPECT_FALSE(widget<QComboBox>(driver, "?GLO:DIAS_ANO")->isVisible());
        EXPECT_FALSE(widget<QPushButton>(driver, "?CALLLOOKUP:5")->isEnabled());
        EXPECT_EQ(widget<QLineEdit>(driver, "?GLO:INFORME")->toolTip(), "Seleccionar Informe");
        QTest::mouseClick(widget<QPushButton>(driver, "?OKBUTTON"), Qt::LeftButton);
      },
      [&] {
        // message() is still blocking the manager at this point; the steps go on while the box
        // waits for its answer.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        messageText = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        box->button(QMessageBox::Ok)->click();
      },
      [&] {
        auto* combo = widget<QComboBox>(driver, "?GLO:TIP_DAT");
        combo->setCurrentIndex(2);
        // setCurrentIndex emits no activated signal, which Qt keeps for a choice made by the
        // person, so it is emitted by hand to have the choice accepted.
        emit combo->activated(2);
      },
      [&] {
        daysShownAfterAntiguedad = widget<QComboBox>(driver, "?GLO:DIAS_ANO")->isVisible();
        auto* days = widget<QComboBox>(driver, "?GLO:DIAS_ANO");
        days->setCurrentIndex(1);
        emit days->activated(1);
        QLineEdit* code = widget<QLineEdit>(driver, "?GLO:INFORME");
        code->setFocus();
        QTest::keyClicks(code, "COL01");
        QTest::keyClick(code, Qt::Key_Tab);
        QTest::keyClicks(widget<QLineEdit>(driver, "?GLO:E_D"), "100");
        // One key goes to the window and the next to an entry, so an alert must work from either
        // place.
        QTest::keyClick(driver.views().back(), Qt::Key_F12, Qt::AltModifier);
        QTest::keyClick(widget<QLineEdit>(driver, "?GLO:E_D"), Qt::Key_F11, Qt::AltModifier);
        QTest::keyClick(widget<QLineEdit>(driver, "?GLO:E_D"), Qt::Key_F10, Qt::AltModifier);  // not alerted
      },
      [&] { save(driver.views().back(), "parameter_window.png"); },
      [&] { QTest::keyClick(widget<QLineEdit>(driver, "?GLO:E_D"), Qt::Key_Return); },
      [&] {  // the nested window is on top now
        ASSERT_EQ(driver.views().size(), 2u);
        auto* list = widget<QTreeWidget>(driver, "?List");
        EXPECT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->headerItem()->text(1), "Descripción");
        EXPECT_EQ(list->topLevelItem(1)->text(1), "Centro de costo");
        list->setCurrentItem(list->topLevelItem(1));
        QTest::mouseClick(widget<QCheckBox>(driver, "?Retirados"), Qt::LeftButton);
      },
      [&] {
        save(driver.views().back(), "nested_window.png");
        QTest::keyClick(driver.views().back(), Qt::Key_A, Qt::AltModifier);
      },
  }) {
    // The step is captured by value because the list in the loop is a temporary, gone before Run
    // calls the steps. These actions need no waiting, so each reports itself finished at once.
    steps.then([step] { step(); return true; });
  }
  steps.then([&] {
    // Waits for the nested window to be gone and the timer to have ticked three times; closing
    // sooner could end the run with fewer ticks.
    if (driver.views().size() != 1u || manager.ticks < 3) return false;
    QTest::mouseClick(widget<QPushButton>(driver, "?CLOSE"), Qt::LeftButton);
    return true;
  });
  const Response response = manager.Run();

  EXPECT_TRUE(steps.done());
  EXPECT_EQ(response, Response::Cancelled);
  EXPECT_EQ(messageText, "Debe Indicar Campos de Pantalla ");
  EXPECT_EQ(manager.messageAnswer, buttons::kOk);
  EXPECT_TRUE(daysShownAfterAntiguedad);
  EXPECT_EQ(g.tipDat.str(), "Antiguedad");
  EXPECT_EQ(g.diasAno, 360);
  EXPECT_EQ(g.informe.str(), "COL01");
  EXPECT_EQ(g.desde.str(), "100");  // typed, then Enter: stored before the default button
  EXPECT_EQ(manager.keysSeen, (std::vector<int>{keys::kAltF12, keys::kAltF11}));
  EXPECT_EQ(manager.innerResponse, Response::Completed);
  EXPECT_EQ(manager.innerRow, 2);
  EXPECT_EQ(manager.innerCheck, "1");
  EXPECT_EQ(manager.ticks, 3);
  EXPECT_EQ(statusText, "Empleado");
  // 52 by 9 dialog units at the system window font's quarter-width and eighth-height.
  const DialogUnits units = dialogUnitsFor(systemWindowFont());
  EXPECT_EQ(entryGeometry, units.toPixels({65, 7, 52, 9}));
  EXPECT_TRUE(driver.views().empty());
}

TEST(QtWindowDriverTest, MessageBoxesOfferTheirButtonsAndDefault) {
  test::offscreenApp();
  QtWindowDriver driver;
  struct Case {
    MessageBox box;
    QMessageBox::Icon icon;
    std::vector<QString> texts;
    QString defaultText;
    int click;  // bit to click; 0 closes with Esc
    int answer;
  };
  // A default of 0 makes the first button the default, as the last case shows with Yes. Esc still
  // gives an answer: Ok when that is the only button, No for a Yes and No box.
  const std::vector<Case> cases = {
      {{"Define Seguridad en QARU| para el Procedimiento :| ? Zebo:WinInfCol", "QARU VERSION 7",
        MessageIcon::Asterisk, buttons::kYes | buttons::kCancel, buttons::kCancel},
       QMessageBox::Information, {"&Sí", "Cancelar"}, "Cancelar", buttons::kYes, buttons::kYes},
      {{"Columnas del Informe X no definidas", "Atencion", MessageIcon::Question, buttons::kOk, 0},
       QMessageBox::Question, {"Aceptar"}, "Aceptar", 0, buttons::kOk},
      {{"Borrar?", "", MessageIcon::Exclamation, buttons::kYes | buttons::kNo, 0},
       QMessageBox::Warning, {"&Sí", "&No"}, "&Sí", 0, buttons::kNo},
  };
  for (const Case& c : cases) {
    QString text, defaultText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<QString> texts;
    // message() blocks until the box is answered, so the reading and the click are queued first.
    // The captured locals are still alive when the timer fires within that call.
    QTimer::singleShot(10, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      text = box->text();
      icon = box->icon();
      for (QAbstractButton* b : box->buttons()) texts.push_back(b->text());
      defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
      if (c.click == 0) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        for (QAbstractButton* b : box->buttons()) {
          if (b->text() == "&Sí") b->click();
        }
      }
    });
    EXPECT_EQ(driver.message(c.box), c.answer) << c.box.text;
    EXPECT_EQ(text.split('\n').size(), static_cast<qsizetype>(c.box.lines().size()));
    EXPECT_EQ(icon, c.icon);
    // Platforms order dialog buttons differently, so both lists are sorted and only the texts
    // themselves count.
    std::sort(texts.begin(), texts.end());
    auto expected = c.texts;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(defaultText, c.defaultText);
  }
}

TEST(QtWindowDriverTest, WindowKindsTabsAndImages) {
  test::offscreenApp();
  const std::string dir = test::outDir();
  QImage icon(16, 16, QImage::Format_ARGB32);
  icon.fill(Qt::blue);
  ASSERT_TRUE(icon.save(QString::fromStdString(dir + "/Icono.png")));
  QtWindowDriver driver;
  driver.addImageFolder(dir);
  // The file is saved as Icono.png and asked for in lower case, so the lookup must ignore case yet
  // return the name as it is on disk.
  EXPECT_EQ(driver.findImage("icono.png"), dir + "/Icono.png");
  EXPECT_TRUE(driver.findImage("missing.ico").empty());

  WindowLayout layout;
  layout.caption = "Controles";
  layout.at = {0, 0, 160, 100};
  // in() places a control inside another: tabs in the sheet, entry and progress bar on separate
  // tabs, radios in their option. Disabling or hiding the sheet must reach the controls on its
  // tabs.
  layout.controls = {
      ctl::sheet("?Sheet", {2, 2, 156, 70}),
      ctl::tab("?Tab1", "General").in("?Sheet"),
      ctl::entry("?Nombre", "@s10", {10, 20, 50, 10}).in("?Tab1").readOnly(),
      ctl::tab("?Tab2", "Otros").in("?Sheet"),
      ctl::progress("?Progress", {10, 20, 80, 8}).in("?Tab2"),
      ctl::image("?Image", "icono.png", {120, 76, 16, 16}),
      ctl::spin("?Spin", "@n3", {10, 76, 30, 10}).range(1, 12),
      ctl::option("?Sexo", "Sexo", {50, 74, 60, 24}),
      ctl::radio("?Sexo:M", "Masculino", "M", {54, 80, 50, 8}).in("?Sexo"),
      ctl::radio("?Sexo:F", "Femenino", "F", {54, 89, 50, 8}).in("?Sexo"),
  };
  layout.at.height = 100;
  CString<2> sexo = "M";
  Window w(layout, {{"?Sexo", bind(sexo)}});
  w.display();
  // Set before the driver makes the view, so the bar has to pick up 40 when it is built; the later
  // 75 must reach a widget already there.
  w.setContents("?Progress", Value(40));
  driver.windowOpened(w);
  WindowView* view = driver.viewOf(w);
  ASSERT_NE(view, nullptr);
  auto* male = qobject_cast<QRadioButton*>(view->widgetFor("?Sexo:M"));
  auto* female = qobject_cast<QRadioButton*>(view->widgetFor("?Sexo:F"));
  ASSERT_TRUE(male && female);
  EXPECT_TRUE(male->isChecked());
  QTest::mouseClick(female, Qt::LeftButton);
  EXPECT_TRUE(female->isChecked());
  EXPECT_FALSE(male->isChecked());
  // The contents change with the click, the bound variable only at update().
  EXPECT_EQ(w.control("?Sexo").contents.toText(), "F");
  w.update();
  EXPECT_EQ(sexo.str(), "F");
  ASSERT_TRUE(view->hasEvent());
  // The choice comes as one Accepted event for the option, not for the radio button clicked, and
  // unchecking the other button adds no second event.
  const Event chosen = view->takeEvent();
  EXPECT_EQ(chosen.kind, EventKind::Accepted);
  EXPECT_EQ(chosen.control, w.number("?Sexo"));
  EXPECT_FALSE(view->hasEvent());
  auto* name = qobject_cast<QLineEdit*>(view->widgetFor("?Nombre"));
  auto* bar = qobject_cast<QProgressBar*>(view->widgetFor("?Progress"));
  auto* sheet = qobject_cast<QTabWidget*>(view->widgetFor("?Sheet"));
  ASSERT_TRUE(name && bar && sheet);
  EXPECT_EQ(sheet->count(), 2);
  EXPECT_EQ(sheet->tabText(1), "Otros");
  EXPECT_TRUE(name->isVisible());
  EXPECT_TRUE(name->isReadOnly());
  EXPECT_FALSE(bar->isVisible());
  sheet->setCurrentIndex(1);
  EXPECT_FALSE(name->isVisible());
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->value(), 40);
  w.setContents("?Progress", Value(75));
  EXPECT_EQ(bar->value(), 75);
  EXPECT_FALSE(qobject_cast<QLabel*>(view->widgetFor("?Image"))->pixmap().isNull());
  save(view, "controls_window.png");
  // Sends the event Qt uses to show a hint when the mouse moves over something. From the spin box
  // it has to travel up to the window, which shows it in its status line.
  QStatusTipEvent hover("Meses de antigüedad");
  QApplication::sendEvent(view->widgetFor("?Spin"), &hover);
  EXPECT_EQ(view->statusLine()->currentMessage(), "Meses de antigüedad");
  w.disable("?Sheet");
  EXPECT_FALSE(bar->isEnabled());
  EXPECT_TRUE(view->widgetFor("?Spin")->isEnabled());
  w.hide("?Sheet");
  EXPECT_FALSE(bar->isVisible());
  driver.windowClosed(w);
  EXPECT_EQ(driver.viewOf(w), nullptr);
}

TEST(DialogUnitsTest, MeasuredOnTheFontAsDialogBoxesAlwaysHave) {
  test::offscreenApp();  // 96 DPI
  struct Case {
    QFont font;
    double x, y;
  };
  // Liberation Sans 8: letters average 6.4 pixels (rounded to 6), 12 high.
  // The system window font: DejaVu Sans 10, letters average 8.02, 15 high.
  const std::vector<Case> cases = {{windowFont({"Arial", 8}), 1.5, 1.5}, {systemWindowFont(), 2.0, 1.875}};
  for (const Case& c : cases) {
    // x is a quarter of the average letter width in whole pixels, y an eighth of the height: 6 and
    // 12 give 1.5 and 1.5, while 8 and 15 give 2.0 and 1.875.
    const DialogUnits units = dialogUnitsFor(c.font);
    EXPECT_DOUBLE_EQ(units.x, c.x) << c.font.family().toStdString();
    EXPECT_DOUBLE_EQ(units.y, c.y) << c.font.family().toStdString();
  }
  // Each product is rounded to the nearest pixel: 65 times 2 is 130, 7 times 1.875 is 13.125 and
  // becomes 13, 52 times 2 is 104, and 9 times 1.875 is 16.875 and becomes 17.
  const DialogUnits units{2.0, 1.875};
  EXPECT_EQ(units.toPixels({65, 7, 52, 9}), QRect(130, 13, 104, 17));
}

}  // namespace
}  // namespace qaru::qt
