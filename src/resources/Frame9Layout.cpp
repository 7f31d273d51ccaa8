#include "pages/Frame9.h"

using namespace vcl;

namespace {
constexpr int kCaptionLeft[3] = {11, 199, 392};
constexpr int kEditLeft[3] = {10, 198, 391};
constexpr int kUnitLeft[3] = {134, 322, 514};
}  // namespace

void TFrame9::CreateComponents() {
    setObjectName("Frame91");
    resize(544, 564);
    QWidget* client = Client();
    for (int i = 0; i < 25; ++i) {
        const int column = i % 3;
        const int top = 64 * (i / 3);
        const QString n = QString::number(i + 1);
        StarTextA[i] =
            Make<TLabel>(client, "StarText" + n + "a", kCaptionLeft[column], 8 + top, 130, 13);
        StarTextA[i]->SetCaption("Vzdálenost k zásuvce č." + n + ":");
        StarTextA[i]->hide();
        StarEdit[i] = Make<TEdit>(client, "StarEdit" + n, kEditLeft[column], 24 + top, 121, 21);
        StarEdit[i]->hide();
        StarTextB[i] =
            Make<TLabel>(client, "StarText" + n + "b", kUnitLeft[column], 30 + top, 20, 13);
        StarTextB[i]->SetCaption("[m]");
        StarTextB[i]->hide();
    }
}
