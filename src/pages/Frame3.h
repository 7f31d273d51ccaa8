#pragma once
// Page 2: cables, outlets, splitters and distances.
#include "platform/Controls.h"

#include <array>

class TFrame3 : public vcl::TFrame {
    Q_OBJECT

public:
    explicit TFrame3(QWidget* parent);
    ~TFrame3() override;

    // "Vzdálenosti"
    vcl::TGroupBox* Ramec1;
    vcl::TLabel* Popis3a;
    vcl::TEdit* VzdalenostodHSkRText;  // head-end to the first splitter
    vcl::TLabel* Popis3b;
    vcl::TLabel* Popis3c;
    vcl::TEdit* VzdalenostodRkRText;  // between splitters
    vcl::TLabel* Popis3d;
    vcl::TLabel* Popis3e;
    vcl::TLabel* Popis3f;
    vcl::TComboBox* VyberVetveCB;  // the branch whose outlet distance is shown
    vcl::TLabel* Popis3g;
    // [b]: splitter to the nearest outlet of branch b + 1 ("VzdalenostodRkUZ<b+1>Text").
    std::array<vcl::TEdit*, 10> VzdalenostodRkUZText{};
    vcl::TLabel* Popis3h;

    // "Kabely"
    vcl::TGroupBox* Ramec2;
    vcl::TLabel* Label1;
    vcl::TEdit* Kabel1Text;  // distribution cable
    vcl::TLabel* Label7;
    vcl::TLabel* Label20;
    vcl::TButton* SpeedButton1;
    vcl::TButton* SpeedButton2;
    vcl::TButton* SpeedButton3;
    vcl::TCheckBox* CheckBox1;  // "Odlišný kabel od antény k HS"
    vcl::TLabel* Label2;
    vcl::TEdit* Kabel2Text;  // antenna cable
    vcl::TLabel* Label8;
    vcl::TLabel* Label21;
    vcl::TButton* SpeedButton4;
    vcl::TButton* SpeedButton5;
    vcl::TButton* SpeedButton6;

    // "Zásuvky"
    vcl::TGroupBox* Ramec3;
    vcl::TLabel* PopisKoncova1;
    vcl::TLabel* PopisKoncova2;
    vcl::TEdit* KoncovaUtlumText;
    vcl::TLabel* PopisKoncova3;
    vcl::TButton* TlacitkoVlozKoncova;
    vcl::TButton* TlacitkoUlozKoncova;
    vcl::TButton* TlacitkoOdstranKoncova;
    vcl::TLabel* PruchoziPopis5;
    vcl::TLabel* PruchoziPopis1;
    vcl::TEdit* PrubeznaPruchoziText;
    vcl::TLabel* PruchoziPopis2;
    vcl::TLabel* PruchoziPopis3;
    vcl::TEdit* PrubeznaVazebniText;
    vcl::TLabel* PruchoziPopis4;
    vcl::TButton* TlacitkoVlozPruchozi;
    vcl::TButton* TlacitkoUlozPruchozi;
    vcl::TButton* TlacitkoOdstranPruchozi;

    // "Rozbočovač"
    vcl::TGroupBox* Ramec4;
    vcl::TLabel* Popis1;
    vcl::TLabel* Popis1a;
    vcl::TEdit* Param1Text;
    vcl::TLabel* Popis1b;
    vcl::TButton* TlacitkoVlozParam1;
    vcl::TButton* TlacitkoUlozParam1;
    vcl::TButton* TlacitkoOdstranParam1;
    vcl::TLabel* Popis2;
    vcl::TLabel* Popis2aa;
    vcl::TEdit* Param2aText;
    vcl::TLabel* Popis2ab;
    vcl::TLabel* Popis2ba;
    vcl::TEdit* Param2bText;
    vcl::TLabel* Popis2bb;
    vcl::TButton* TlacitkoVlozParam2;
    vcl::TButton* TlacitkoUlozParam2;
    vcl::TButton* TlacitkoOdstranParam2;

    vcl::TGroupBox* GroupBox4;
    vcl::TImage* Image1;
    vcl::TImage* Image2;

    void CheckBox1Click();
    void VyberVetveCBChange();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void TlacitkoVlozKoncovaClick();
    void TlacitkoUlozKoncovaClick();
    void TlacitkoOdstranKoncovaClick();
    void TlacitkoVlozPruchoziClick();
    void TlacitkoUlozPruchoziClick();
    void TlacitkoOdstranPruchoziClick();
    void TlacitkoVlozParam1Click();
    void TlacitkoUlozParam1Click();
    void TlacitkoOdstranParam1Click();
    void TlacitkoVlozParam2Click();
    void TlacitkoUlozParam2Click();
    void TlacitkoOdstranParam2Click();

    // Returns the page's controls to their defaults (part of ResetDesign).
    void ResetControls();

private:
    void CreateComponents();
    void BindHandlers();
    void RegisterCatalogueTargets();
};

// Shows the one splitter-to-outlet distance edit of the branch chosen in VyberVetveCB.
void ShowFirstOutletDistanceField();
