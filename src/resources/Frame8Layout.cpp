/*
 * Builds a grid of ten lists, one per branch, three to a row, each offering the counts 1 to 10;
 * every label and list starts hidden.
 */
#include "pages/Frame8.h"
#include "resources/LayoutHelpers.h"

using namespace vcl;
using namespace layout;

namespace {
constexpr int kColumnLeft[3] = {11, 200, 393};
}

void TFrame8::CreateComponents() {
    setObjectName("Frame81");
    resize(558, 263);
    QWidget* client = Client();
    for (int b = 0; b < 10; ++b) {
        const int left = kColumnLeft[b % 3];
        const int row = b / 3;
        const QString n = QString::number(b + 1);
        Label[b] = MakeLabel(client, "Label" + n, b == 0 ? 16 : left, 8 + 64 * row, "Větev " + n);
        Label[b]->hide();
        PocetZasuvekCB[b] = MakeList(client, "PocetZasuvekCB" + n, left, 24 + 64 * row, 137);
        // Item index 0 stands for the count 1, so an index is one below its count.
        for (int i = 1; i <= 10; ++i)
            PocetZasuvekCB[b]->AddItem(QString::number(i));
        PocetZasuvekCB[b]->hide();
    }
    Label1 = Label[0];
}
