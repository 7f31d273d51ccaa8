#include "pages/Frame17.h"

using namespace vcl;

namespace {
TLabel* BoldLabel(QWidget* parent, const QString& name, int left, int top, const QString& caption) {
    TLabel* label = Make<TLabel>(parent, name, left, top, 60, 13);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->SetCaption(caption);
    label->hide();
    return label;
}

TLabel* UnitLabel(QWidget* parent, const QString& name, int left, int top) {
    TLabel* label = Make<TLabel>(parent, name, left, top, 20, 13);
    label->SetCaption("[m]");
    label->hide();
    return label;
}

TEdit* DistanceEdit(QWidget* parent, const QString& name, int left, int top) {
    TEdit* edit = Make<TEdit>(parent, name, left, top, 121, 21);
    edit->hide();
    return edit;
}
}  // namespace

void TFrame17::CreateComponents() {
    setObjectName("Frame171");
    resize(544, 187);
    for (int b = 0; b < 10; ++b) {
        const bool right = b % 2 == 1;
        const int top = 32 * (b / 2);
        const QString n = QString::number(b + 1);
        VzdalenostPopisA[b] = BoldLabel(this, "VzdalenostPopis" + n + "a", right ? 272 : 48,
                                        20 + top, "Větev " + n + ":");
        VzdalenostText[b] = DistanceEdit(this, "VzdalenostText" + n, right ? 328 : 104, 16 + top);
        VzdalenostPopisB[b] =
            UnitLabel(this, "VzdalenostPopis" + n + "b", right ? 456 : 232, 20 + top);
    }
    VzdalenostSpolecnaPopisa =
        BoldLabel(this, "VzdalenostSpolecnaPopisa", 8, 20, "Vzdálenost mezi zásuvkami:");
    VzdalenostSpolecnaText = DistanceEdit(this, "VzdalenostSpolecnaText", 200, 16);
    VzdalenostSpolecnaPopisb = UnitLabel(this, "VzdalenostSpolecnaPopisb", 328, 20);
}
