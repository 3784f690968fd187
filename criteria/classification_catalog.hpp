#pragma once
// The candidate rows the classification choosers offer in an empty criteria
// queue, and the keyed operations every chooser and range form runs on
// GLO:QCL. The queue's key is the priority as accepted
// (criteriaSavedPriority): adds and write-backs place a row after the rows of
// equal priority, and sorts keep rows of equal priority in their order.
#include <span>

#include "frame/globals.hpp"

namespace qaru::criteria {

struct CatalogRow {
  const char* label;  // QCL:CLASIFICA
  const char* campo;  // QCL:CAMPO
};

// ClassificationCatalog: the 24 rows of ZEBO:WINCLA, in the order they are added.
std::span<const CatalogRow> classificationCatalog();
// ZEB:WINCLA: no raise date or motive, and the grouping and datum rows at the end.
std::span<const CatalogRow> groupingCatalog();
// ZEBO:WINCLAHCC: cost centre, concept, group and subgroup of the cost history.
std::span<const CatalogRow> costHistoryCatalog();
// ZEBO:WINCLABCO: the rows of ZEBO:WINCLA, the department and cost centre
// spelled out in full.
std::span<const CatalogRow> bankCatalog();
// ZEBO:WINCLASEGSOCIAL: 21 rows naming EMP's columns for the SQL form.
std::span<const CatalogRow> socialSecurityCatalog();

using QclQueue = Queue<QclRecord>;

// The order of every keyed add, write-back and sort: saved priority ascending.
const QclQueue::Order& qclKeyOrder();

// Adds the rows unchosen, with empty limits, saved priority 0 and the label
// as sort label, each keyed by saved priority. The company-level flag stays
// as the buffer holds it.
void addCatalog(QclQueue& queue, std::span<const CatalogRow> rows);
// The catalog only goes into an empty queue; rows another chooser left stay.
// Answers whether the rows were added.
bool addCatalogIfEmpty(QclQueue& queue, std::span<const CatalogRow> rows);

// Rows the social-security chooser left name EMP's columns in the SQL form
// ("EMP.AREA"), which the expression-form filter cannot read: when the queue
// holds any, it is emptied so the chooser starts from its own rows. Answers
// whether it was.
bool dropSqlFormRows(QclQueue& queue);

// Rows another feature's chooser left in the queue name fields the caller's
// report cannot read: when any row is not one of the catalog's, the queue is
// emptied and the chooser starts from its own rows. Rows of the catalog stay,
// with the priorities and limits of the last use.
void dropOtherChoosersRows(QclQueue& queue, std::span<const CatalogRow> rows);

// The range form's "Aceptar": the priority as accepted and the sort label
// from the buffer, then the buffer written back over the row the chooser read
// (or added, when no row was read) in saved-priority order.
void acceptBufferedRow(QclQueue& queue);

void sortAscending(QclQueue& queue);
void sortDescending(QclQueue& queue);

// Some row has QCL:CNS above 0.
bool anyChosen(const QclQueue& queue);

}  // namespace qaru::criteria
