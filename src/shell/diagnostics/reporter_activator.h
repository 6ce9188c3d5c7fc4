// The hidden way into the diagnostics: it counts the taps on a button that does not look like one.
#pragma once

#include "shell/startup/singleton.h"

namespace lollimar {

class ReporterActivator : public Singleton<ReporterActivator> {
 public:
  static constexpr const char* kTypeName = "ReporterActivator";
  static constexpr const char* kEnableDebugKey = "EnableDebug";

  int ClicksToActivate = 8;
  int _clicksToActivateResetButton = 15;
  Handle<Object> logViewer;
  Handle<Object> _resetButton;

  void IncreaseClicks();
  // Whether the log viewer is on from the start of later runs.
  static void EnableDebuggingOnStartup(bool enable);

 private:
  void OnCreate() override { InitializeSingleton(this); }
  void OnStart() override;

  int counter = 0;
};

}  // namespace lollimar
