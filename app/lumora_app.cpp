#include "app/lumora_app.h"

#include <QApplication>
#include <QFont>

#include "app/TFoForm.h"
#include "app/TUjFelirat.h"
#include "discs/TCd2cd1.h"
#include "discs/TErtek2cd.h"
#include "editor/TFelirat.h"
#include "editor/TReszletesK.h"
#include "film/TAviKi.h"
#include "timing/TFpsValtas.h"
#include "timing/TReszletes.h"
#include "translation/TFordElott.h"
#include "translation/TForditas.h"
#include "ui/TFileneve.h"
#include "ui/TInfo.h"
#include "ui/TKereses.h"
#include "ui/TKiszoveg.h"
#include "ui/TLeiras.h"
#include "ui/recovery_keeper.h"

namespace lumora {

template <typename T, typename... Args>
T* LumoraApp::Create(Args&&... args) {
  auto window = std::make_unique<T>(context_, std::forward<Args>(args)...);
  T* raw = window.get();
  owned_.push_back(std::move(window));
  return raw;
}

LumoraApp::LumoraApp(AppContext& context, const QStringList& arguments) : context_(context) {
  // The windows' fixed geometry was measured with this font (Debian's fonts-liberation2): a
  // narrow sans serif at the size of a classic desktop dialog font, so every caption fits.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  QApplication::setFont(font);

  AppWindows& w = windows_;
  const QString first = arguments.value(0);
  const QString second = arguments.value(1);
  // The order matters: each window's set-up may read what the ones before it decided.
  w.foForm = Create<TFoForm>(first, second);
  w.cd2cd1 = Create<TCd2cd1>();
  w.reszletes = Create<TReszletes>();
  w.forditas = Create<TForditas>();
  w.kereses = Create<TKereses>();
  w.fordElott = Create<TFordElott>();
  w.fileneve = Create<TFileneve>();
  w.kiszoveg = Create<TKiszoveg>();
  context_.messages = w.kiszoveg;
  w.info = Create<TInfo>();
  w.ujFelirat = Create<TUjFelirat>();
  w.leiras = Create<TLeiras>();
  w.aviKi = Create<TAviKi>();
  w.felirat = Create<TFelirat>();
  w.reszletesK = Create<TReszletesK>();
  w.fpsValtas = Create<TFpsValtas>();
  w.ertek2cd = Create<TErtek2cd>();
  Connect();
}

void LumoraApp::Connect() {
  AppWindows& w = windows_;
  w.foForm->Use(*w.felirat, *w.ujFelirat, *w.forditas);
  w.ujFelirat->Use(*w.felirat, *w.foForm);
  EditorLinks links;
  links.openDialog = w.kereses;
  links.nameWindow = w.fileneve;
  links.about = w.info;
  links.description = w.leiras;
  links.searchWindow = w.reszletesK;
  links.showMainMenu = [&w] { w.foForm->Show(); };
  links.showDetailedShift = [&w](const QString& shiftText) { w.reszletes->ShowFor(shiftText); };
  links.showFrameRateChange = [&w] { w.fpsValtas->ShowModal(); };
  links.showDiscFiles = [&w](const QString& folder) { w.cd2cd1->ShowIn(folder); };
  links.showAviChooser = [&w](AviPurpose purpose, const QString& caption, const QString& folder) {
    w.aviKi->ShowFor(purpose, caption, folder);
  };
  w.felirat->Use(links);
  w.reszletesK->Use(*w.felirat);
  w.reszletes->Use(*w.felirat);
  w.fpsValtas->Use(*w.felirat);
  w.aviKi->Use([&w](const std::string& rateText) { return w.felirat->ApplyFrameRateText(rateText); },
               [&w](const QString& path) { return w.felirat->OpenFilm(path); });
  w.cd2cd1->Use(*w.ertek2cd, [&w] { w.felirat->ShowAgain(); });
  w.ertek2cd->Use(*w.cd2cd1, *w.fileneve, [&w](const DiscMergeRequest& request) { w.felirat->ArmDiscMerge(request); });
  w.kereses->SetEditorOpen([&w](const std::string& path) { w.felirat->OpenFile(path); });
  TranslationLinks translation;
  translation.projectWindow = w.fordElott;
  translation.nameWindow = w.fileneve;
  translation.showOpenDialog = [&w] { w.kereses->ShowModal(); };
  translation.showMainMenu = [&w] { w.foForm->Show(); };
  w.forditas->Use(translation);
  w.fordElott->Use(
      [this, &w](OpenTarget target) {
        context_.state.OpenTarget = target;
        w.kereses->ShowModal();
      },
      [&w](const QString& original, const QString& translated) { w.forditas->LoadProject(original, translated); });
  w.kereses->SetTranslationChoice(
      [&w](OpenTarget target, const std::string& path) { return w.forditas->TakeChosenFile(target, path); });
  if (RecoveryKeeper* keeper = context_.recovery) {
    keeper->ReportTo([this](const Message& message) { context_.messages->ShowMessage(message); });
    keeper->Watch(RecoveryWindow::Editor, *w.felirat);
    keeper->Watch(RecoveryWindow::Translation, *w.forditas);
    keeper->Start();
  }
}

LumoraApp::~LumoraApp() {
  // Windows are destroyed in reverse order of creation, none by a window it was shown beside.
  for (const auto& window : owned_) window->ReleaseOwner();
  while (!owned_.empty()) owned_.pop_back();
}

void LumoraApp::Start() { windows_.foForm->Show(); }

}  // namespace lumora
