/*
 * Shows a small calendar window and returns the date picked in it. CalendarWindow keeps one day
 * number, date_, bound to the date field; the buttons change it and showMonth then rewrites the
 * heading and redraws. runCalendar hands that number back only if the window ended as completed.
 */
#include "platform/services/calendar.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "framework/window/window_manager.hpp"

namespace qaru::services {
namespace {

const WindowLayout& calendarLayout() {
  static const WindowLayout layout{
      .caption = "Calendario",
      .at = {0, 0, 170, 80},
      .font = {"Arial", 8},
      .controls = {
          ctl::string("?Mes", "", {8, 6, 154, 10}),
          ctl::button("?MesAnterior", "<<", {8, 20, 20, 12}).tip("Mes anterior"),
          ctl::button("?DiaAnterior", "<", {30, 20, 16, 12}).tip("Dia anterior"),
          ctl::entry("?Fecha", "@d6", {50, 20, 60, 12}).tip("Fecha"),
          ctl::button("?DiaSiguiente", ">", {114, 20, 16, 12}).tip("Dia siguiente"),
          ctl::button("?MesSiguiente", ">>", {132, 20, 20, 12}).tip("Mes siguiente"),
          ctl::button("?Hoy", "&Hoy", {8, 40, 40, 14}),
          ctl::button("?Aceptar", "&Aceptar", {66, 58, 46, 14}).defaultButton(),
          ctl::button("?Cancelar", "&Cancelar", {116, 58, 46, 14}).withIcon("cancelar.ico")}};
  return layout;
}

const std::array<const char*, 12> kMonths = {"Enero",      "Febrero", "Marzo",     "Abril",
                                             "Mayo",       "Junio",   "Julio",     "Agosto",
                                             "Septiembre", "Octubre", "Noviembre", "Diciembre"};

// The same day in another month, or that month's last day when it is shorter.
Date addMonths(Date d, int months) {
  Ymd ymd = ymdFromDate(d);
  // Counts months from year 0 so that the year carries by itself. January 2024 less one month is
  // 24288 - 1 = 24287, which divides into year 2023 and remainder 11, December.
  int index = ymd.year * 12 + (ymd.month - 1) + months;
  int year = index / 12, month = index % 12 + 1;
  // A step to before 1801 leaves the date as it was.
  if (year < 1801) return d;
  // 31 January 2024 plus one month becomes 29 February. The lost days do not return: one month
  // further is 29 March.
  int day = std::min(ymd.day, daysInMonth(year, month));
  return dateFromYmd(year, month, day);
}

class CalendarWindow : public WindowManager {
 public:
  // A start of zero or less opens on today, so showMonth gets a positive day number from the
  // outset.
  explicit CalendarWindow(Date start)
      : WindowManager(kCalendarProcedure),
        date_(start > 0 ? start : today()),
        window_(calendarLayout()) {
    window_.bind("?Fecha", bind(date_));
  }
  Level Init() override {
    if (Level l = WindowManager::Init(); l != Level::Benign) return l;
    AddItem("?Cancelar", Response::Cancelled);
    firstField = window_.number("?Fecha");
    Open(window_);
    showMonth();
    return Level::Benign;
  }
  Level TakeAccepted() override {
    // The base class handles the event first, and its level is what every branch returns.
    Level l = WindowManager::TakeAccepted();
    const int f = field();
    if (f == window_.number("?Fecha")) {
      window_.update("?Fecha");
      if (date_ <= 0) date_ = today();
    } else if (f == window_.number("?DiaAnterior") && date_ > 1) {
      --date_;
    } else if (f == window_.number("?DiaSiguiente")) {
      ++date_;
    } else if (f == window_.number("?MesAnterior")) {
      date_ = addMonths(date_, -1);
    } else if (f == window_.number("?MesSiguiente")) {
      date_ = addMonths(date_, 1);
    } else if (f == window_.number("?Hoy")) {
      date_ = today();
    } else if (f == window_.number("?Aceptar")) {
      window_.update("?Fecha");
      // Without a positive date no response is set, so the window is not completed.
      if (date_ > 0) SetResponse(Response::Completed);
      return l;
    } else {
      return l;
    }
    showMonth();
    return l;
  }
  Date chosen() const { return date_; }

 private:
  void showMonth() {
    Ymd ymd = ymdFromDate(date_);
    window_.setText("?Mes", std::string(kMonths[static_cast<std::size_t>(ymd.month - 1)]) + " de " +
                                std::to_string(ymd.year));
    window_.display();
  }
  std::int32_t date_;
  Window window_;
};

}  // namespace

Date runCalendar(Date start) {
  CalendarWindow w(start);
  Response r = w.Run();
  // On cancel the caller's own value comes back, even 0, although the window was showing today.
  return r == Response::Completed ? w.chosen() : start;
}

}  // namespace qaru::services
