/*
 * Turns the fields of three groups of globals into one flat list of named variables and looks
 * names up in it. A descriptor supplies each field's name and access, and a pointer to the group
 * says where the values live; globalVariables pairs the two, and findGlobalVariable scans the
 * result. The list holds no values, so a GlobalVariable reads and writes the live global each
 * time. It is built on the first call and stays unchanged afterwards, which is what lets callers
 * keep pointers to its entries.
 */
#include "frame/global_bindings.hpp"

#include "frame/globals.hpp"

namespace qaru {

const RecordDef& moduleGlobalsDef() {
  // A member can be found by name only if it has a line here: hijos, edad_minima, hijos_minimo and
  // hijos_maximo of ModuleGlobals have none. Members of type Date go through dateField, the others
  // through field. The order here is also the order of the module's entries in globalVariables.
  static const RecordDef def{"GLO",
                             {
                                 field<&ModuleGlobals::retirados>("RETIRADOS"),
                                 field<&ModuleGlobals::salto>("SALTO"),
                                 field<&ModuleGlobals::tipo_inf>("TIPO_INF"),
                                 field<&ModuleGlobals::tip_pr>("TIP_PR"),
                                 field<&ModuleGlobals::dias_ano>("DIAS_ANO"),
                                 field<&ModuleGlobals::tope>("TOPE"),
                                 field<&ModuleGlobals::tope_minimo>("TOPE_MINIMO"),
                                 field<&ModuleGlobals::tope_maximo>("TOPE_MAXIMO"),
                                 dateField<&ModuleGlobals::f_d>("F_D"),
                                 dateField<&ModuleGlobals::f_h>("F_H"),
                                 dateField<&ModuleGlobals::fec_d>("FEC_D"),
                                 dateField<&ModuleGlobals::fec_h>("FEC_H"),
                                 dateField<&ModuleGlobals::fec>("FEC"),
                                 field<&ModuleGlobals::apenmb>("APENMB"),
                                 field<&ModuleGlobals::tipo_infor>("TIPO_INFOR"),
                                 field<&ModuleGlobals::pos>("POS"),
                                 field<&ModuleGlobals::informe>("INFORME"),
                                 field<&ModuleGlobals::tip_dat>("TIP_DAT"),
                                 field<&ModuleGlobals::regla>("REGLA"),
                                 field<&ModuleGlobals::todos>("TODOS"),
                                 field<&ModuleGlobals::informacion>("INFORMACION"),
                                 field<&ModuleGlobals::parciales>("PARCIALES"),
                                 field<&ModuleGlobals::clasifica>("CLASIFICA"),
                                 field<&ModuleGlobals::clasif_inf>("CLASIF_INF"),
                                 field<&ModuleGlobals::inicio>("INICIO"),
                                 field<&ModuleGlobals::incremento>("INCREMENTO"),
                                 field<&ModuleGlobals::asociacion_d>("ASOCIACION_D"),
                                 field<&ModuleGlobals::asociacion_h>("ASOCIACION_H"),
                                 field<&ModuleGlobals::cpt_d>("CPT_D"),
                                 field<&ModuleGlobals::cpt_h>("CPT_H"),
                                 field<&ModuleGlobals::agrup_cpt_d>("AGRUP_CPT_D"),
                                 field<&ModuleGlobals::ano_d>("ANO_D"),
                                 field<&ModuleGlobals::mes_d>("MES_D"),
                                 field<&ModuleGlobals::prd_d>("PRD_D"),
                                 field<&ModuleGlobals::ano_h>("ANO_H"),
                                 field<&ModuleGlobals::mes_h>("MES_H"),
                                 field<&ModuleGlobals::prd_h>("PRD_H"),
                                 field<&ModuleGlobals::porc_increm>("PORC_INCREM"),
                                 field<&ModuleGlobals::por_proy>("POR_PROY"),
                                 field<&ModuleGlobals::campo>("CAMPO"),
                                 field<&ModuleGlobals::param>("PARAM"),
                                 field<&ModuleGlobals::acumulado>("ACUMULADO"),
                                 field<&ModuleGlobals::tipo>("TIPO"),
                                 field<&ModuleGlobals::todos_anos>("TODOS_ANOS"),
                                 field<&ModuleGlobals::asociacion>("ASOCIACION"),
                                 dateField<&ModuleGlobals::f_antiguedad>("F_ANTIGUEDAD"),
                                 field<&ModuleGlobals::rel_lab_d>("REL_LAB_D"),
                                 field<&ModuleGlobals::rel_lab_h>("REL_LAB_H"),
                                 field<&ModuleGlobals::ccosto_d>("CCOSTO_D"),
                                 field<&ModuleGlobals::ccosto_h>("CCOSTO_H"),
                                 field<&ModuleGlobals::mot_aum>("MOT_AUM"),
                                 field<&ModuleGlobals::clase_d>("CLASE_D"),
                                 field<&ModuleGlobals::anos_desc>("ANOS_DESC"),
                                 field<&ModuleGlobals::anos1>("ANOS1"),
                             }};
  return def;
}

const std::vector<GlobalVariable>& globalVariables() {
  static const std::vector<GlobalVariable> variables = [] {
    std::vector<GlobalVariable> all;
    // The pointers stored in an entry outlive this call, so def and data must last as long as the
    // list; moduleGlobalsDef and glo meet this with function statics. data is untyped, so nothing
    // checks that it points to the struct that def describes.
    auto add = [&all](const RecordDef& def, void* data) {
      for (std::size_t i = 0; i < def.fields.size(); ++i) {
        // For example, i = 2 in the module's descriptor gives the name GLO:TIPO_INF, the address
        // of the descriptor's third field and the address of glo().
        all.push_back({def.qualifiedName(static_cast<int>(i)), &def.fields[i], data});
      }
    };
    // The order decides which entry wins if two groups have a field of the same qualified name,
    // since the search stops at the first match.
    add(moduleGlobalsDef(), &glo());
    add(dict::globalsDef(), &dict::glo());
    add(serviceGlobalsDef(), &kwd());
    return all;
  }();
  return variables;
}

const GlobalVariable* findGlobalVariable(std::string_view name) {
  // This is a linear scan; bindModuleName runs it once for each name to bind, and the getter made
  // there keeps the entry found instead of searching again.
  for (const GlobalVariable& v : globalVariables()) {
    if (equalTextNoCase(v.name, name)) return &v;
  }
  return nullptr;
}

}  // namespace qaru
