#pragma once
// The level chart window: the chart of the chosen channel in the basic or the
// extended view, the channel list and the branch list.
#include "platform/Controls.h"

namespace vcl {
class TChart;
class TRadioGroup;
}  // namespace vcl

class TForm11 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);

    vcl::TRadioGroup* RadioGroup1;  // "Základní graf" / "Rozšířený graf"
    vcl::TButton* Button1;          // "Zavřít"
    vcl::TComboBox* ComboBox1;      // the channels and the FM band
    vcl::TLabel* Label1;            // "Vyberte kanál:"
    vcl::TChart* Chart1;
    vcl::TComboBox* ComboBox2;  // the branches of the extended view
    vcl::TLabel* Label2;        // "Vyberte větev pro zobrazení hodnot:"
    vcl::TLabel* Label3;        // the heading above the chart

    void Button1Click();
    void RadioGroup1Click();
    void ComboBox1Change();
    void ComboBox2Change();

private:
    void CreateComponents();
    void BindHandlers();
};
