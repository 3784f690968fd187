#pragma once
// The module's pick lists: ZEBO:ECIVIL (marital statuses, QCLI), ZEBO:SEXO
// (sexes, QCLS) and ZEBO:BRWAGD (the grouping data of AGD, QAG). Each fills
// its process-wide queue the first time it opens on an empty queue, hands
// the highlighted code back in GLO:STRING99 on "Seleccionar", sorts its queue
// by code and ends with the response 2 whichever button closes it.
namespace qaru::criteria {

void zeboEcivil();
void zeboSexo();
void zeboBrwAgd();

}  // namespace qaru::criteria
