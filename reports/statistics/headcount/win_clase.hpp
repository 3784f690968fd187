#pragma once
// ZEBO:WINCLASE, "Seleccione Campo": the employee field the headcount counts
// by. Its list is QCLA, filled and sorted by label on the first opening in the
// process; "&Seleccionar" leaves the highlighted label in GLO:STRING99,
// "Cancelar" leaves it as it was. Neither button reports completion.
namespace qaru::statistics {

void zeboWinClase();

}  // namespace qaru::statistics
