#pragma once
// The classification choosers: a list over GLO:QCL (filled from the chooser's
// catalog when empty), "Indicar Clasificación" opens the range form on the
// highlighted row and re-sorts the queue, "Continuar" ends the choice. The
// choosers differ in their catalog, their sort direction, what
// "Continuar" does when no row is chosen, and their range form.
#include <memory>
#include <span>

#include "criteria/classification_catalog.hpp"
#include "frame/parameter_window.hpp"
#include "framework/window/queue_rows.hpp"

namespace qaru::criteria {

enum class NothingChosen {
  CompleteAfterMessage,  // ZEBO:WINCLA: the message, then completed all the same
  StayOpen,              // ZEB:WINCLA: the message, and the window keeps running
  EndCancelled,          // ZEBO:WINCLAHCC: the message, and the window ends cancelled
};

struct ChooserDef {
  ParameterWindowDef window;
  std::span<const CatalogRow> catalog;
  const char* indicar = "?Button2";    // "Indicar Clasificación"
  const char* continuar = "?Button3";  // "Continuar"
  bool descending = false;
  NothingChosen nothingChosen = NothingChosen::CompleteAfterMessage;
  const char* messageCaption = "";
  void (*form)() = nullptr;
};

class ClassificationChooser : public ParameterWindow {
 public:
  explicit ClassificationChooser(ChooserDef setup);

 protected:
  void askDefaults() override;
  Level takeAccepted(Level level) override;

 private:
  void indicate();
  Level proceed(Level level);

  ChooserDef chooser_;
  QueueRows<QclRecord> rows_;
};

ChooserDef zeboWinclaDef();
ChooserDef zebWinclaDef();
ChooserDef zeboWinclaHccDef();
ChooserDef zeboWinclaSegSocialDef();
ChooserDef zeboWinclaBcoDef();

void zeboWincla();
void zebWincla();
void zeboWinclaHcc();
void zeboWinclaSegSocial();
void zeboWinclaBco();

}  // namespace qaru::criteria
