#include "resources/Glyphs.h"
#include "pages/Frame3.h"
#include "resources/PicturePanel.h"

using namespace vcl;

namespace {
TLabel* Caption(QWidget* parent, const QString& name, int left, int top, const QString& text) {
    TLabel* label = Make<TLabel>(parent, name, left, top, 40, 13);
    label->SetCaption(text);
    return label;
}

TEdit* Edit(QWidget* parent, const QString& name, int left, int top, int width) {
    return Make<TEdit>(parent, name, left, top, width, 21);
}
}  // namespace

void TFrame3::CreateComponents() {
    setObjectName("Frame31");
    resize(985, 527);

    Ramec1 = Make<TGroupBox>(this, "Ramec1", 16, 16, 569, 177);
    Ramec1->setTitle("Vzdálenosti");
    Popis3a = Caption(Ramec1, "Popis3a", 24, 40, "Vzdálenost od hlavní stanice k rozbočovači:");
    VzdalenostodHSkRText = Edit(Ramec1, "VzdalenostodHSkRText", 24, 56, 121);
    Popis3b = Caption(Ramec1, "Popis3b", 152, 60, "[m]");
    Popis3c = Caption(Ramec1, "Popis3c", 280, 40, "Vzdálenost mezi rozbočovači:");
    VzdalenostodRkRText = Edit(Ramec1, "VzdalenostodRkRText", 280, 56, 121);
    Popis3d = Caption(Ramec1, "Popis3d", 408, 60, "[m]");
    Popis3e = Caption(Ramec1, "Popis3e", 24, 96, "Vzdálenost od rozbočovače k nejbližší zásuvce:");
    Popis3f = Caption(Ramec1, "Popis3f", 24, 120, "Větev:");
    VyberVetveCB = Make<TComboBox>(Ramec1, "VyberVetveCB", 24, 136, 145, 21);
    Popis3g = Caption(Ramec1, "Popis3g", 216, 120, "Vzdálenost:");
    for (int b = 0; b < 10; ++b) {
        VzdalenostodRkUZText[b] =
            Edit(Ramec1, QString("VzdalenostodRkUZ%1Text").arg(b + 1), 216, 136, 121);
        VzdalenostodRkUZText[b]->hide();
    }
    Popis3h = Caption(Ramec1, "Popis3h", 344, 140, "[m]");

    Ramec2 = Make<TGroupBox>(this, "Ramec2", 16, 200, 569, 97);
    Ramec2->setTitle("Kabely");
    Label1 = Caption(Ramec2, "Label1", 24, 24, "Kabel");
    Kabel1Text = Edit(Ramec2, "Kabel1Text", 24, 40, 73);
    Label7 = Caption(Ramec2, "Label7", 99, 44, "[dB]");
    Label20 = Caption(Ramec2, "Label20", 24, 64, "[dB/100m, při 200 MHz]");
    SpeedButton1 = MakeCatalogueButton(Ramec2, "SpeedButton1", CatalogueGlyph::Insert, 120, 40);
    SpeedButton2 = MakeCatalogueButton(Ramec2, "SpeedButton2", CatalogueGlyph::Save, 144, 40);
    SpeedButton3 = MakeCatalogueButton(Ramec2, "SpeedButton3", CatalogueGlyph::Clear, 168, 40);
    CheckBox1 = Make<TCheckBox>(Ramec2, "CheckBox1", 208, 40, 169, 17);
    CheckBox1->setText("Odlišný kabel od antény k HS");
    Label2 = Caption(Ramec2, "Label2", 384, 24, "Kabel:");
    Kabel2Text = Edit(Ramec2, "Kabel2Text", 384, 40, 73);
    Label8 = Caption(Ramec2, "Label8", 459, 44, "[dB]");
    Label21 = Caption(Ramec2, "Label21", 384, 64, "[dB/100m, při 200 MHz]");
    SpeedButton4 = MakeCatalogueButton(Ramec2, "SpeedButton4", CatalogueGlyph::Insert, 480, 40);
    SpeedButton5 = MakeCatalogueButton(Ramec2, "SpeedButton5", CatalogueGlyph::Save, 504, 40);
    SpeedButton6 = MakeCatalogueButton(Ramec2, "SpeedButton6", CatalogueGlyph::Clear, 528, 40);
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Kabel2Text, Label8, Label21,
                                                      SpeedButton4, SpeedButton5, SpeedButton6})
        w->hide();

    Ramec3 = Make<TGroupBox>(this, "Ramec3", 16, 304, 569, 113);
    Ramec3->setTitle("Zásuvky");
    PopisKoncova1 = Caption(Ramec3, "PopisKoncova1", 24, 24, "Koncová zásuvka:");
    PopisKoncova2 = Caption(Ramec3, "PopisKoncova2", 24, 56, "Útlum:");
    KoncovaUtlumText = Edit(Ramec3, "KoncovaUtlumText", 24, 72, 73);
    PopisKoncova3 = Caption(Ramec3, "PopisKoncova3", 99, 76, "[dB]");
    TlacitkoVlozKoncova =
        MakeCatalogueButton(Ramec3, "TlacitkoVlozKoncova", CatalogueGlyph::Insert, 120, 16);
    TlacitkoUlozKoncova =
        MakeCatalogueButton(Ramec3, "TlacitkoUlozKoncova", CatalogueGlyph::Save, 144, 16);
    TlacitkoOdstranKoncova =
        MakeCatalogueButton(Ramec3, "TlacitkoOdstranKoncova", CatalogueGlyph::Clear, 168, 16);
    PruchoziPopis5 = Caption(Ramec3, "PruchoziPopis5", 208, 24, "Průběžná zásuvka:");
    PruchoziPopis1 = Caption(Ramec3, "PruchoziPopis1", 208, 56, "Průchozí útlum:");
    PrubeznaPruchoziText = Edit(Ramec3, "PrubeznaPruchoziText", 208, 72, 73);
    PruchoziPopis2 = Caption(Ramec3, "PruchoziPopis2", 283, 76, "[dB]");
    PruchoziPopis3 = Caption(Ramec3, "PruchoziPopis3", 408, 56, "Vazební útlum:");
    PrubeznaVazebniText = Edit(Ramec3, "PrubeznaVazebniText", 408, 72, 73);
    PruchoziPopis4 = Caption(Ramec3, "PruchoziPopis4", 483, 76, "[dB]");
    TlacitkoVlozPruchozi =
        MakeCatalogueButton(Ramec3, "TlacitkoVlozPruchozi", CatalogueGlyph::Insert, 304, 16);
    TlacitkoUlozPruchozi =
        MakeCatalogueButton(Ramec3, "TlacitkoUlozPruchozi", CatalogueGlyph::Save, 328, 16);
    TlacitkoOdstranPruchozi =
        MakeCatalogueButton(Ramec3, "TlacitkoOdstranPruchozi", CatalogueGlyph::Clear, 352, 16);

    Ramec4 = Make<TGroupBox>(this, "Ramec4", 16, 424, 569, 97);
    Ramec4->setTitle("Rozbočovač");
    Popis1 = Caption(Ramec4, "Popis1", 24, 24, "Dvojnásobný rozbočovač:");
    Popis1a = Caption(Ramec4, "Popis1a", 24, 48, "Útlum:");
    Param1Text = Edit(Ramec4, "Param1Text", 24, 64, 73);
    Popis1b = Caption(Ramec4, "Popis1b", 99, 68, "[dB]");
    TlacitkoVlozParam1 =
        MakeCatalogueButton(Ramec4, "TlacitkoVlozParam1", CatalogueGlyph::Insert, 120, 64);
    TlacitkoUlozParam1 =
        MakeCatalogueButton(Ramec4, "TlacitkoUlozParam1", CatalogueGlyph::Save, 144, 64);
    TlacitkoOdstranParam1 =
        MakeCatalogueButton(Ramec4, "TlacitkoOdstranParam1", CatalogueGlyph::Clear, 168, 64);
    Popis2 = Caption(Ramec4, "Popis2", 312, 24, "Trojnásobný rozbočovač:");
    Popis2aa = Caption(Ramec4, "Popis2aa", 312, 48, "Útlum:");
    Param2aText = Edit(Ramec4, "Param2aText", 312, 64, 73);
    Popis2ab = Caption(Ramec4, "Popis2ab", 387, 68, "[dB]");
    Popis2ba = Caption(Ramec4, "Popis2ba", 440, 48, "Odbočovací útlum:");
    Param2bText = Edit(Ramec4, "Param2bText", 440, 64, 73);
    Popis2bb = Caption(Ramec4, "Popis2bb", 515, 68, "[dB]");
    TlacitkoVlozParam2 =
        MakeCatalogueButton(Ramec4, "TlacitkoVlozParam2", CatalogueGlyph::Insert, 408, 64);
    TlacitkoUlozParam2 =
        MakeCatalogueButton(Ramec4, "TlacitkoUlozParam2", CatalogueGlyph::Save, 432, 64);
    TlacitkoOdstranParam2 =
        MakeCatalogueButton(Ramec4, "TlacitkoOdstranParam2", CatalogueGlyph::Clear, 456, 64);

    PicturePanel panel = CreatePicturePanel(this, 592, 16);
    GroupBox4 = panel.GroupBox4;
    Image1 = panel.Image1;
    Image2 = panel.Image2;
}
