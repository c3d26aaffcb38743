// Starting Qt for the program: no command line for the toolkit, one clear line when there is no
// display.
#pragma once

#include "vcl/Platform.h"

namespace vcl::qt {

// Creates the QApplication once. Throws EWidgetSystemError when no display is configured;
// when Qt itself cannot open the configured display, prints one line and ends the process.
void StartQt(const TApplicationInfo& info);

// Loads Qt's own Japanese texts, once, when the system has them.
void InstallJapaneseTranslations();

} // namespace vcl::qt
