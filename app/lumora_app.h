#pragma once
// The application object: creates every window once in a fixed order, hands each the windows
// it uses, and starts with the main menu.
#include <QStringList>
#include <memory>
#include <vector>

#include "ui/app_context.h"

namespace lumora {

class Form;
class TAviKi;
class TCd2cd1;
class TErtek2cd;
class TFelirat;
class TFordElott;
class TForditas;
class TFileneve;
class TFoForm;
class TFpsValtas;
class TInfo;
class TKereses;
class TKiszoveg;
class TLeiras;
class TReszletes;
class TReszletesK;
class TUjFelirat;

/// The program's windows, created once at start in a fixed order and never destroyed before the end.
struct AppWindows {
  TFoForm* foForm = nullptr;
  TCd2cd1* cd2cd1 = nullptr;
  TReszletes* reszletes = nullptr;
  TForditas* forditas = nullptr;
  TKereses* kereses = nullptr;
  TFordElott* fordElott = nullptr;
  TFileneve* fileneve = nullptr;
  TKiszoveg* kiszoveg = nullptr;
  TInfo* info = nullptr;
  TUjFelirat* ujFelirat = nullptr;
  TLeiras* leiras = nullptr;
  TAviKi* aviKi = nullptr;
  TFelirat* felirat = nullptr;
  TReszletesK* reszletesK = nullptr;
  TFpsValtas* fpsValtas = nullptr;
  TErtek2cd* ertek2cd = nullptr;
};

class LumoraApp {
 public:
  /// Creates every window; arguments are the program's command-line arguments without its name.
  LumoraApp(AppContext& context, const QStringList& arguments);
  ~LumoraApp();

  /// Shows the main menu (its activation may open the editor for a command-line file).
  void Start();

  TFoForm& MainWindow() { return *windows_.foForm; }
  const AppWindows& AllWindows() const { return windows_; }

 private:
  template <typename T, typename... Args>
  T* Create(Args&&... args);
  void Connect();

  AppContext& context_;
  AppWindows windows_;
  std::vector<std::unique_ptr<Form>> owned_;
};

}  // namespace lumora
