// Design files as a user opens them: any bytes through "Otevřít", then the wizard
// stepped with "Další >" over whatever the file put into the pages.
#include "FuzzApp.h"

#include "app/DesignState.h"
#include "app/Main.h"
#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>

namespace {

QString InputPath() {
    return QDir::temp().filePath(
        QString("sovelin-fuzz-designfile-%1.vdp").arg(QCoreApplication::applicationPid()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vcl::ScriptedDialogs& dialogs = StartFuzzApplication();
    const QString path = InputPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    dialogs.fileNames = {path};
    vcl::RunUserHandler([] { Form1->Button2Click(); });
    for (int step = 0; step < 5 && WizardStep < 5; ++step) {
        const int before = WizardStep;
        vcl::RunUserHandler([] { Form1->ButtonNextClick(); });
        if (WizardStep <= before)
            break;
    }
    QFile::remove(path);
    // Without an event loop the widgets' posted events would pile up from run to run.
    QCoreApplication::processEvents();
    return 0;
}
