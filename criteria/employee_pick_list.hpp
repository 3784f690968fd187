#pragma once
// ZEBO:BRWEMPNOM, "Archivo de Empleados": every employee in surname order,
// retired ones included, with a surname locator. The lookup of the
// "Apellido" rows: "&Seleccionar" leaves the chosen employee in this
// thread's EMP buffer and answers completed.
namespace qaru::criteria {

void zeboBrwEmpNom();

}  // namespace qaru::criteria
