#include "pages/Frame8.h"

using namespace vcl;

void TFrame8::CreateComponents() {
    setObjectName("Frame81");
    for (int b = 0; b < 10; ++b) {
        Label[b] = Make<TLabel>(this, QString("Label%1").arg(b + 1), 8, 8 + 24 * b, 60, 13);
        Label[b]->SetCaption(QString("Větev %1").arg(b + 1));
        PocetZasuvekCB[b] =
            Make<TComboBox>(this, QString("PocetZasuvekCB%1").arg(b + 1), 96, 4 + 24 * b, 145, 21);
        for (int i = 1; i <= 10; ++i)
            PocetZasuvekCB[b]->AddItem(QString::number(i));
    }
    Label1 = Label[0];
}
