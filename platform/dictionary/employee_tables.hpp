#pragma once
// The employee and the salary history, the tables every report walks.
#include <cstdint>

#include "framework/runtime/text.hpp"
#include "platform/dictionary/table_access.hpp"

namespace qaru::dict {

struct Emp {
  CString<21> empleado;
  CString<161> apellido;
  CString<161> nombre;
  CString<2> sexo;
  std::int32_t f_ingreso = 0;
  std::int32_t f_antiguedad = 0;
  CString<21> area;
  CString<21> oficio;
  CString<5> tipo_nom;
  CString<5> clase_nom;
  CString<5> turno;
  CString<5> horario;
  CString<21> rel_laboral;
  CString<21> rel_sindical;
  CString<21> grupo;
  CString<21> subgrupo;
  CString<21> docto_ident;
  // Wider than the document-class code so that a longer code can be stored
  // and is cut to the code table's width when described.
  CString<11> clase_docto;
  CString<17> formapago;
  CString<5> banco;
  CString<21> cta_bco;
  CString<2> tipo_cta;
  CString<21> dpto;
  CString<21> ccosto;
  CString<2> estado;
  std::int32_t f_nace = 0;
  std::int16_t nro_hijos = 0;
  std::int32_t f_retiro = 0;
  CString<3> est_civil;
  std::int32_t f_ult_salar = 0;
  std::int32_t f_jubilado = 0;
  CString<5> tp_contr;
  CString<4> grupo_rh;
  CString<2> jornada;
  CString<61> direccion;
  CString<36> telefono;
  CString<11> ciudad;  // wider than the city code, as clase_docto
  CString<21> ubicacion;
  CString<21> nivel;
  CString<21> seccion;
  CString<21> suc_cia;
  CString<21> clase_emp;
  CString<21> division;
  CString<21> subdivision;
  CString<21> proyecto;
  double employeeHoursBase = 0;  // monthly hours the salary pays for (240 full time)
};

struct Hsl {
  CString<21> empleado;
  std::int32_t f_aumento = 0;
  double salario = 0;
  CString<3> cod_motivo;
};

QARU_DICT_DECLARE(Emp, emp)
QARU_DICT_DECLARE(Hsl, hsl)

}  // namespace qaru::dict
