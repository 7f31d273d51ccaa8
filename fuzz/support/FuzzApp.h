#pragma once
// Start-up shared by the fuzz targets: an offscreen application with the program's
// windows and scripted dialogs, created once for the whole run.
#include "platform/ScriptedDialogs.h"

// Creates the application and the windows on the first call; later calls only
// install fresh scripted dialogs. Returns the dialogs in use.
vcl::ScriptedDialogs& StartFuzzApplication();
// Destroys the windows and the application, as the program's end does.
void StopFuzzApplication();
