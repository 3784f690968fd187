/*
 * Maps the kinds of a window's controls to Qt widget classes and copies model state onto the
 * widgets. createControlWidget picks the class from the control's kind and sets what does not
 * depend on the contents; refreshControlWidget later casts the plain QWidget pointer back by that
 * same kind, so the two switches must agree on the class. A refresh fills the contents first, then
 * places the widget, then shows or hides it. Data flows only from model to widget here: signals
 * are blocked during a refresh, and nothing in this code writes back to the model.
 */
#include "framework/qt/control_widgets.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <cmath>

#include "framework/qt/dialog_units.hpp"

namespace qaru::qt {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The pattern is anchored at both ends: "@s20" and "S20" give 20, while a picture with anything
// after the digits does not match and gets 32767, QLineEdit's own default limit.
int pictureLength(const std::string& picture) {
  // "@s20" takes at most twenty characters; other pictures leave it open.
  static const QRegularExpression textPicture("^@?[sS](\\d+)$");
  const auto m = textPicture.match(qs(picture));
  return m.hasMatch() ? m.captured(1).toInt() : 32767;
}

Qt::Alignment columnAlignment(char align) {
  switch (align) {
    case 'R':
    case 'D': return Qt::AlignRight | Qt::AlignVCenter;
    case 'C': return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

QTreeWidget* makeList(const Control& control, QWidget* parent) {
  auto* list = new QTreeWidget(parent);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // At least one column even when the control declares none, because refreshList then still writes
  // column 0 of every row.
  list->setColumnCount(std::max<int>(1, static_cast<int>(control.columns.size())));
  QStringList headers;
  bool anyHeader = false;
  for (const ListColumn& column : control.columns) {
    headers << qs(column.header);
    anyHeader = anyHeader || !column.header.empty();
  }
  list->setHeaderLabels(headers);
  // One column with a caption is enough to show the header; it is hidden only when every caption
  // is empty.
  list->setHeaderHidden(!anyHeader);
  for (int i = 0; i < static_cast<int>(control.columns.size()); ++i) {
    list->headerItem()->setTextAlignment(i, columnAlignment(control.columns[i].align));
  }
  return list;
}

// Rebuilds the rows from scratch on every call. Clearing and reselecting would otherwise emit
// selection signals as if the person had moved. The caller blocks the same widget already; nesting
// is harmless, since a blocker restores the state it found.
void refreshList(QTreeWidget* list, const Window& window, const Control& control, const DialogUnits& units) {
  const QSignalBlocker block(list);
  const int columns = static_cast<int>(control.columns.size());
  for (int i = 0; i < columns; ++i) {
    // A width of zero or less leaves the column at the width it has.
    if (control.columns[i].width > 0) list->setColumnWidth(i, units.width(control.columns[i].width));
    list->header()->setSectionResizeMode(i, control.columns[i].resizable ? QHeaderView::Interactive
                                                                          : QHeaderView::Fixed);
  }
  const int rows = static_cast<int>(window.rowCount(control.number));
  list->clear();
  QList<QTreeWidgetItem*> items;
  for (int r = 1; r <= rows; ++r) {
    auto* item = new QTreeWidgetItem;
    for (int c = 0; c < std::max(columns, 1); ++c) {
      item->setText(c, qs(window.cellText(control.number, r, c)));
      if (c < columns) {
        const ListColumn& column = control.columns[c];
        item->setTextAlignment(c, columnAlignment(column.align));
      }
    }
    items << item;
  }
  list->addTopLevelItems(items);
  // Model rows count from 1 and tree items from 0: with three rows, selectedRow 3 picks item 2,
  // while 0 or 4 selects nothing.
  if (control.selectedRow > 0 && control.selectedRow <= rows) {
    list->setCurrentItem(list->topLevelItem(control.selectedRow - 1));
  }
}

// The casts are unchecked, so the widget must come from createControlWidget for a control of the
// same kind. Kinds without contents to fill fall through to the default.
void refreshContents(QWidget* widget, const Window& window, const Control& control) {
  const QString shown = qs(window.shownText(control.number));
  switch (control.def.kind) {
    case ControlKind::Prompt:
      // The "&" marks the letter that takes the focus to the next control.
      static_cast<QLabel*>(widget)->setText(shown);
      break;
    case ControlKind::String: {
      // A fixed text shows its "&&" as one "&" and drops a lone one.
      QString text = shown;
      // Pairs are parked as character 1 while lone marks are removed: "A && B &C" becomes "A & B
      // C". A string with a use shows its text untouched.
      if (!control.use) text.replace("&&", QChar(1)).remove('&').replace(QChar(1), "&");
      static_cast<QLabel*>(widget)->setText(text);
      break;
    }
    case ControlKind::Entry: {
      // Setting the text clears the modified flag and moves the cursor to the end, so an equal
      // text is not set again.
      auto* edit = static_cast<QLineEdit*>(widget);
      // Leave what the person is typing alone until they are done with it.
      if (!edit->isModified() && edit->text() != shown) edit->setText(shown);
      edit->setReadOnly(control.readOnly);
      break;
    }
    case ControlKind::Button:
      static_cast<QPushButton*>(widget)->setText(qs(control.text));
      break;
    case ControlKind::Check: {
      auto* box = static_cast<QCheckBox*>(widget);
      box->setText(qs(control.text));
      box->setChecked(control.contents.toText() == control.def.trueValue);
      break;
    }
    case ControlKind::DropList: {
      auto* combo = static_cast<QComboBox*>(widget);
      QStringList entries;
      for (const auto& e : control.entries) entries << qs(e);
      QStringList current;
      for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
      // Clearing drops the current choice and rebuilds the list, so it is done only when the
      // entries really differ.
      if (current != entries) {
        combo->clear();
        combo->addItems(entries);
      }
      // A text that is not among the entries gives -1, which leaves the combo with nothing chosen;
      // of duplicates, the first is taken.
      combo->setCurrentIndex(static_cast<int>(entries.indexOf(shown)));
      break;
    }
    case ControlKind::Option:
    case ControlKind::Group:
      static_cast<QGroupBox*>(widget)->setTitle(qs(control.text));
      break;
    case ControlKind::Radio: {
      auto* radio = static_cast<QRadioButton*>(widget);
      radio->setText(qs(control.text));
      // Without a value of its own a radio stands for its caption, compared exactly as written,
      // "&" included. It is on when the parent's contents equal that; without a parent it stays
      // off.
      const std::string mine = control.def.value.empty() ? control.text : control.def.value;
      bool on = false;
      if (control.parent > 0) {
        on = window.control(control.parent).contents.toText() == mine;
      }
      radio->setChecked(on);
      break;
    }
    case ControlKind::Spin: {
      auto* spin = static_cast<QDoubleSpinBox*>(widget);
      spin->setRange(control.def.low, control.def.high);
      spin->setSingleStep(control.def.step);
      // A whole step such as 5 shows no decimals, a step of 0.5 shows two. Range and decimals go
      // before the value because setValue clamps and rounds to them.
      spin->setDecimals(std::floor(control.def.step) == control.def.step ? 0 : 2);
      spin->setValue(control.contents.toNumber());
      spin->setReadOnly(control.readOnly);
      break;
    }
    case ControlKind::Progress: {
      auto* bar = static_cast<QProgressBar*>(widget);
      bar->setRange(int(control.def.low), int(control.def.high));
      bar->setValue(int(control.contents.toNumber()));
      break;
    }
    default: break;
  }
}

}  // namespace

QWidget* createControlWidget(const Control& control, QWidget* parent) {
  switch (control.def.kind) {
    case ControlKind::Prompt:
    case ControlKind::String: {
      auto* label = new QLabel(parent);
      // Plain text keeps Qt from reading a caption that looks like markup as rich text.
      label->setTextFormat(Qt::PlainText);
      label->setTextInteractionFlags(Qt::NoTextInteraction);
      return label;
    }
    case ControlKind::Entry: {
      auto* edit = new QLineEdit(parent);
      edit->setMaxLength(pictureLength(control.def.picture));
      // Opaque, so a longer prompt before it does not show through.
      edit->setAutoFillBackground(true);
      return edit;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(parent);
      // With auto-default on, a focused button in a dialog would take Enter; only the control
      // marked as default should.
      button->setAutoDefault(false);
      button->setDefault(control.def.isDefault);
      return button;
    }
    case ControlKind::Check: return new QCheckBox(parent);
    case ControlKind::DropList: return new QComboBox(parent);
    case ControlKind::Option:
    case ControlKind::Group: return new QGroupBox(parent);
    case ControlKind::Radio: {
      // Radios are refreshed one at a time, and an exclusive Qt group would not let its checked
      // button be switched off before another is on.
      auto* radio = new QRadioButton(parent);
      // The option group in the model decides which radio is on.
      radio->setAutoExclusive(false);
      return radio;
    }
    case ControlKind::Spin: return new QDoubleSpinBox(parent);
    case ControlKind::List: return makeList(control, parent);
    case ControlKind::Sheet: return new QTabWidget(parent);
    // The null is expected later: refreshControlWidget returns at once on it.
    case ControlKind::Tab: return nullptr;
    case ControlKind::Image: {
      auto* label = new QLabel(parent);
      label->setScaledContents(true);
      return label;
    }
    case ControlKind::Progress: {
      auto* bar = new QProgressBar(parent);
      bar->setTextVisible(false);
      return bar;
    }
    case ControlKind::Region: return new QWidget(parent);
  }
  return new QWidget(parent);
}

// Pages are added in order up to the one asked for: index 2 on an empty sheet creates three
// untitled pages. The tab widget owns them.
QWidget* sheetPage(QWidget* sheet, int tabIndex) {
  auto* tabs = static_cast<QTabWidget*>(sheet);
  while (tabs->count() <= tabIndex) tabs->addTab(new QWidget, QString());
  return tabs->widget(tabIndex);
}

void refreshControlWidget(QWidget* widget, const Window& window, const Control& control, bool shown,
                          const DialogUnits& units, const ImageResolver& images) {
  if (widget == nullptr) return;
  const QSignalBlocker block(widget);
  widget->setToolTip(qs(control.def.toolTip));
  widget->setStatusTip(qs(control.def.message));
  widget->setEnabled(!control.disabled);
  if (control.def.kind == ControlKind::List) {
    refreshList(static_cast<QTreeWidget*>(widget), window, control, units);
  } else if (control.def.kind == ControlKind::Image) {
    // The control's current text wins over the one in its definition. Without a resolver or a file
    // the label gets an empty pixmap, which removes an earlier picture.
    const QString file = images ? images(control.text.empty() ? control.def.text : control.text) : QString();
    static_cast<QLabel*>(widget)->setPixmap(file.isEmpty() ? QPixmap() : QPixmap(file));
  } else {
    refreshContents(widget, window, control);
  }
  if (control.def.kind == ControlKind::Button && !control.def.icon.empty() && images) {
    const QString file = images(control.def.icon);
    if (!file.isEmpty()) static_cast<QPushButton*>(widget)->setIcon(QIcon(file));
  }
  // The natural size is read only now, after text and icon are set, because it depends on them. It
  // replaces just the missing dimension: width 0 and height 10 at 2 pixels per unit give the
  // hinted width and 20 pixels of height.
  QRect at = units.toPixels(control.at);
  const QSize natural = widget->sizeHint();
  if (control.at.width <= 0) at.setWidth(natural.width());
  if (control.at.height <= 0) at.setHeight(natural.height());
  widget->setGeometry(at);
  widget->setVisible(shown);
}

}  // namespace qaru::qt
