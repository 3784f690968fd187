#include "frame/global_bindings.hpp"

#include "frame/globals.hpp"

namespace qaru {

const RecordDef& moduleGlobalsDef() {
  static const RecordDef def{
      "GLO",
      {
       field<&ModuleGlobals::retirados>("RETIRADOS"),
       field<&ModuleGlobals::salto>("SALTO"),
       field<&ModuleGlobals::tipoInf>("TIPO_INF"),
       field<&ModuleGlobals::tipPr>("TIP_PR"),
       field<&ModuleGlobals::diasAno>("DIAS_ANO"),
       field<&ModuleGlobals::tope>("TOPE"),
       field<&ModuleGlobals::topeMinimo>("TOPE_MINIMO"),
       field<&ModuleGlobals::topeMaximo>("TOPE_MAXIMO"),
       dateField<&ModuleGlobals::fD>("F_D"),
       dateField<&ModuleGlobals::fH>("F_H"),
       dateField<&ModuleGlobals::fecD>("FEC_D"),
       dateField<&ModuleGlobals::fecH>("FEC_H"),
       dateField<&ModuleGlobals::fec>("FEC"),
       field<&ModuleGlobals::apenmb>("APENMB"),
       field<&ModuleGlobals::tipoInfor>("TIPO_INFOR"),
       field<&ModuleGlobals::pos>("POS"),
       field<&ModuleGlobals::informe>("INFORME"),
       field<&ModuleGlobals::tipDat>("TIP_DAT"),
       field<&ModuleGlobals::regla>("REGLA"),
       field<&ModuleGlobals::todos>("TODOS"),
       field<&ModuleGlobals::informacion>("INFORMACION"),
       field<&ModuleGlobals::parciales>("PARCIALES"),
       field<&ModuleGlobals::clasifica>("CLASIFICA"),
       field<&ModuleGlobals::clasifInf>("CLASIF_INF"),
       field<&ModuleGlobals::inicio>("INICIO"),
       field<&ModuleGlobals::incremento>("INCREMENTO"),
       field<&ModuleGlobals::asociacionD>("ASOCIACION_D"),
       field<&ModuleGlobals::asociacionH>("ASOCIACION_H"),
       field<&ModuleGlobals::cptD>("CPT_D"),
       field<&ModuleGlobals::cptH>("CPT_H"),
       field<&ModuleGlobals::agrupCptD>("AGRUP_CPT_D"),
       field<&ModuleGlobals::anoD>("ANO_D"),
       field<&ModuleGlobals::mesD>("MES_D"),
       field<&ModuleGlobals::prdD>("PRD_D"),
       field<&ModuleGlobals::anoH>("ANO_H"),
       field<&ModuleGlobals::mesH>("MES_H"),
       field<&ModuleGlobals::prdH>("PRD_H"),
       field<&ModuleGlobals::porcIncrem>("PORC_INCREM"),
       field<&ModuleGlobals::porProy>("POR_PROY"),
       field<&ModuleGlobals::campo>("CAMPO"),
       field<&ModuleGlobals::param>("PARAM"),
       field<&ModuleGlobals::acumulado>("ACUMULADO"),
       field<&ModuleGlobals::tipo>("TIPO"),
       field<&ModuleGlobals::todosAnos>("TODOS_ANOS"),
       field<&ModuleGlobals::asociacion>("ASOCIACION"),
       dateField<&ModuleGlobals::fAntiguedad>("F_ANTIGUEDAD"),
       field<&ModuleGlobals::relLabD>("REL_LAB_D"),
       field<&ModuleGlobals::relLabH>("REL_LAB_H"),
       field<&ModuleGlobals::ccostoD>("CCOSTO_D"),
       field<&ModuleGlobals::ccostoH>("CCOSTO_H"),
       field<&ModuleGlobals::motAum>("MOT_AUM"),
       field<&ModuleGlobals::claseD>("CLASE_D"),
       field<&ModuleGlobals::anosDesc>("ANOS_DESC"),
       field<&ModuleGlobals::anos1>("ANOS1"),
       field<&ModuleGlobals::string99>("STRING99"),
       field<&ModuleGlobals::indice>("INDICE"),
       field<&ModuleGlobals::ciausr>("CIAUSR"),
       field<&ModuleGlobals::eD>("E_D"),
       field<&ModuleGlobals::eH>("E_H"),
       field<&ModuleGlobals::tipoNom>("TIPO_NOM"),
       field<&ModuleGlobals::claseNom>("CLASE_NOM"),
       field<&ModuleGlobals::claseAntg>("CLASE_ANTG"),
       field<&ModuleGlobals::driverpegar>("DRIVERPEGAR"),
       dateField<&ModuleGlobals::fecha>("FECHA"),
       timeField<&ModuleGlobals::hora>("HORA"),
       field<&ModuleGlobals::empresa>("EMPRESA"),
       field<&ModuleGlobals::usuario>("USUARIO"),
       field<&ModuleGlobals::filtrado>("FILTRADO"),
       field<&ModuleGlobals::orden>("ORDEN"),
       field<&ModuleGlobals::camrpmto>("CAMRPMTO"),
       field<&ModuleGlobals::rpmto>("RPMTO"),
       field<&ModuleGlobals::descpmto>("DESCPMTO"),
      }};
  return def;
}

// KWD:SELFSV is a group of keys that no expression names; it stays out.
const RecordDef& serviceGlobalsDef() {
  static const RecordDef def{
      "KWD",
      {
       field<&ServiceGlobals::proceso>("PROCESO"),
       field<&ServiceGlobals::aplicacion>("APLICACION"),
       field<&ServiceGlobals::usuario>("USUARIO"),
       field<&ServiceGlobals::grupo>("GRUPO"),
       field<&ServiceGlobals::aAdi>("A_ADI"),
       field<&ServiceGlobals::aMod>("A_MOD"),
       field<&ServiceGlobals::aBor>("A_BOR"),
       field<&ServiceGlobals::aVeronly>("A_VERONLY"),
       field<&ServiceGlobals::cnfopcion>("CNFOPCION"),
       field<&ServiceGlobals::destino>("DESTINO"),
       field<&ServiceGlobals::tmpfile>("TMPFILE"),
       field<&ServiceGlobals::ncopias>("NCOPIAS"),
       field<&ServiceGlobals::genprint>("GENPRINT"),
       field<&ServiceGlobals::savprinter>("SAVPRINTER"),
       field<&ServiceGlobals::compania>("COMPANIA"),
       field<&ServiceGlobals::logo>("LOGO"),
       field<&ServiceGlobals::landscape>("LANDSCAPE"),
       field<&ServiceGlobals::slcfont>("SLCFONT"),
       field<&ServiceGlobals::typeface>("TYPEFACE"),
       field<&ServiceGlobals::fontsize>("FONTSIZE"),
       field<&ServiceGlobals::fontcolor>("FONTCOLOR"),
       field<&ServiceGlobals::fontstyle>("FONTSTYLE"),
      }};
  return def;
}

const std::vector<GlobalVariable>& globalVariables() {
  static const std::vector<GlobalVariable> variables = [] {
    std::vector<GlobalVariable> all;
    auto add = [&all](const RecordDef& def, void* data) {
      for (std::size_t i = 0; i < def.fields.size(); ++i) {
        all.push_back({def.qualifiedName(static_cast<int>(i)), &def.fields[i], data});
      }
    };
    add(moduleGlobalsDef(), &glo());
    add(serviceGlobalsDef(), &kwd());
    return all;
  }();
  return variables;
}

const GlobalVariable* findGlobalVariable(std::string_view name) {
  for (const GlobalVariable& v : globalVariables()) {
    if (equalTextNoCase(v.name, name)) return &v;
  }
  return nullptr;
}

}  // namespace qaru
