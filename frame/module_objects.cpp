/*
 * Creates the module's framework objects, wires them up and takes them down again, and holds the
 * two pointers to the active managers. moduleLoad makes the four objects and then a
 * ModuleInitializer, whose constructor starts them. qaruInit may move the active pointers to the
 * host's managers; the module's own remain reachable through moduleErrors and moduleIniManager
 * until moduleUnload.
 */
#include "frame/module_objects.hpp"

#include <memory>

#include "frame/module_entry.hpp"
#include "frame/module_queues.hpp"
#include "frame/module_thread.hpp"
#include "framework/runtime/error.hpp"

namespace qaru {
namespace {

ErrorManager* gActiveErrors = nullptr;
IniManager* gActiveIniManager = nullptr;

// Sets the module objects up when made and shuts them down when destroyed,
// in the order the framework objects expect.
class ModuleInitializer {
 public:
  ModuleInitializer(ErrorManager& errors, IniManager& settings, Translator& translator,
                    FuzzyMatcher& fuzzy)
      : settings_(settings), translator_(translator), fuzzy_(fuzzy) {
    // The loading thread may end long before the library is unloaded: its
    // status stays with the module's error manager until then.
    loadingStatus_ = sharedThreadErrorStatus();
    errors.Init(loadingStatus_.get());
    settings.Init(kModuleIniFile, 0, 0);
    gActiveIniManager = &settings;
    // An error manager already set through setActiveErrors stays active, while the settings
    // pointer above is replaced in any case.
    if (!gActiveErrors) gActiveErrors = &errors;
    translator.Init();
    fuzzy.Init();
    fuzzy.SetOption(FuzzyMatcher::NoCase, 1);
    fuzzy.SetOption(FuzzyMatcher::WordOnly, 0);
  }
  ~ModuleInitializer() {
    fuzzy_.Kill();
    translator_.Kill();
    settings_.Kill();
    // Both pointers are emptied even if they point to the host's managers, which the module does
    // not own or destroy.
    gActiveIniManager = nullptr;
    gActiveErrors = nullptr;
  }
  ModuleInitializer(const ModuleInitializer&) = delete;
  ModuleInitializer& operator=(const ModuleInitializer&) = delete;

 private:
  IniManager& settings_;
  Translator& translator_;
  FuzzyMatcher& fuzzy_;
  std::shared_ptr<ErrorStatus> loadingStatus_;
};

struct ModuleObjects {
  std::unique_ptr<Translator> translator;
  std::unique_ptr<FuzzyMatcher> fuzzy;
  std::unique_ptr<ErrorManager> errors;
  std::unique_ptr<IniManager> settings;
  std::unique_ptr<ModuleInitializer> initializer;
};

// moduleLoad calls this inside the constructor of ModuleLibraryHooks, so the static is complete
// before that object is and is destroyed after it; moduleUnload, called from the hooks'
// destructor, still finds it.
ModuleObjects& objects() {
  static ModuleObjects module;
  return module;
}

template <class T>
T& loaded(const std::unique_ptr<T>& object) {
  if (!object) throw RuntimeError("El módulo QARU no está cargado");
  return *object;
}

}  // namespace

void moduleLoad() {
  ModuleObjects& m = objects();
  // The initializer is made last and so marks a finished load: if an earlier step throws, the next
  // call starts over.
  if (m.initializer) return;
  attachThread();
  resetModuleEntryFlags();
  clearModuleQueueBuffers();
  m.translator = std::make_unique<Translator>();
  m.fuzzy = std::make_unique<FuzzyMatcher>();
  m.errors = std::make_unique<ErrorManager>();
  m.settings = std::make_unique<IniManager>();
  m.initializer =
      std::make_unique<ModuleInitializer>(*m.errors, *m.settings, *m.translator, *m.fuzzy);
}

void moduleUnload() {
  ModuleObjects& m = objects();
  if (!m.initializer) return;
  // The initializer goes first because its destructor calls Kill through references to objects
  // released below.
  m.initializer.reset();
  m.settings.reset();
  m.errors.reset();
  m.translator.reset();
  m.fuzzy.reset();
  freeModuleQueues();
}

bool moduleLoaded() {
  return objects().initializer != nullptr;
}

Translator& moduleTranslator() {
  return loaded(objects().translator);
}
FuzzyMatcher& moduleFuzzyMatcher() {
  return loaded(objects().fuzzy);
}
ErrorManager& moduleErrors() {
  return loaded(objects().errors);
}
IniManager& moduleIniManager() {
  return loaded(objects().settings);
}

ErrorManager* activeErrors() {
  return gActiveErrors;
}
IniManager* activeIniManager() {
  return gActiveIniManager;
}

namespace detail {
void setActiveErrors(ErrorManager* errors) {
  gActiveErrors = errors;
}
void setActiveIniManager(IniManager* settings) {
  gActiveIniManager = settings;
}
}  // namespace detail

}  // namespace qaru
