/*
 * Builds the page for distances, cables, outlets and splitters as four stacked group boxes, with
 * the picture panel to their right. A component's values are paired with three catalogue buttons
 * in the fixed order insert, save, clear. The branch distance fields and the controls of the
 * second cable start hidden, and everything is stored in fields of the frame for other code to
 * show, read and fill.
 */
#include "resources/Glyphs.h"
#include "pages/Frame3.h"
#include "resources/LayoutHelpers.h"
#include "resources/PicturePanel.h"

using namespace vcl;
using namespace layout;

void TFrame3::CreateComponents() {
    setObjectName("Frame31");
    resize(985, 527);

    // The four boxes leave a gap of 7 pixels: this one ends at 16 + 177 = 193 and the next starts
    // at 200. Changing one height means moving the boxes below it.
    Ramec1 = MakeGroup(this, "Ramec1", 16, 16, 569, 177, "Vzdálenosti");
    Popis3a = MakeLabel(Ramec1, "Popis3a", 24, 40, "Vzdálenost od hlavní stanice k rozbočovači:");
    // The spacing repeats through the page: a caption stands 16 above its field and the unit label
    // 4 below the field's top, here 40, 56 and 60.
    VzdalenostodHSkRText = MakeEdit(Ramec1, "VzdalenostodHSkRText", 24, 56);
    Popis3b = MakeLabel(Ramec1, "Popis3b", 152, 60, "[m]");
    Popis3c = MakeLabel(Ramec1, "Popis3c", 280, 40, "Vzdálenost mezi rozbočovači:");
    VzdalenostodRkRText = MakeEdit(Ramec1, "VzdalenostodRkRText", 280, 56);
    Popis3d = MakeLabel(Ramec1, "Popis3d", 408, 60, "[m]");
    Popis3e =
        MakeLabel(Ramec1, "Popis3e", 24, 96, "Vzdálenost od rozbočovače k nejbližší zásuvce:");
    Popis3f = MakeLabel(Ramec1, "Popis3f", 24, 120, "Větev:");
    VyberVetveCB = MakeList(Ramec1, "VyberVetveCB", 24, 136, 145);
    Popis3g = MakeLabel(Ramec1, "Popis3g", 216, 120, "Vzdálenost:");
    // Ten fields, one for each branch, share a single place beside the branch list. They are all
    // hidden here, and showing two at once would stack them. The array counts from 0 but the
    // object names from 1, so index 0 is "VzdalenostodRkUZ1Text".
    for (int b = 0; b < 10; ++b) {
        VzdalenostodRkUZText[b] =
            MakeEdit(Ramec1, QString("VzdalenostodRkUZ%1Text").arg(b + 1), 216, 136);
        VzdalenostodRkUZText[b]->hide();
    }
    // One caption and one unit label serve whichever of the ten fields is shown.
    Popis3h = MakeLabel(Ramec1, "Popis3h", 344, 140, "[m]");

    Ramec2 = MakeGroup(this, "Ramec2", 16, 200, 569, 97, "Kabely");
    Label1 = MakeLabel(Ramec2, "Label1", 24, 24, "Kabel");
    // The narrow fields are 73 wide: this one ends at 24 + 73 = 97 and its unit label follows at
    // 99.
    Kabel1Text = MakeEditOfWidth(Ramec2, "Kabel1Text", 24, 40, 73);
    Label7 = MakeLabel(Ramec2, "Label7", 99, 44, "[dB]");
    // States the basis of the value: loss for 100 m of cable at 200 MHz, so the "[dB]" beside the
    // field is not the loss of the actual run.
    Label20 = MakeLabel(Ramec2, "Label20", 24, 64, "[dB/100m, při 200 MHz]");
    // The glyph sets the picture and the order is the same for each component; the buttons stand
    // 24 pixels apart.
    SpeedButton1 = MakeCatalogueButton(Ramec2, "SpeedButton1", CatalogueGlyph::Insert, 120, 40);
    SpeedButton2 = MakeCatalogueButton(Ramec2, "SpeedButton2", CatalogueGlyph::Save, 144, 40);
    SpeedButton3 = MakeCatalogueButton(Ramec2, "SpeedButton3", CatalogueGlyph::Clear, 168, 40);
    // Offers a different cable from the antenna to the head station; the controls that follow hold
    // its value.
    CheckBox1 = MakeCheck(Ramec2, "CheckBox1", 208, 40, 169, "Odlišný kabel od antény k HS");
    Label2 = MakeLabel(Ramec2, "Label2", 384, 24, "Kabel:");
    Kabel2Text = MakeEditOfWidth(Ramec2, "Kabel2Text", 384, 40, 73);
    Label8 = MakeLabel(Ramec2, "Label8", 459, 44, "[dB]");
    Label21 = MakeLabel(Ramec2, "Label21", 384, 64, "[dB/100m, při 200 MHz]");
    SpeedButton4 = MakeCatalogueButton(Ramec2, "SpeedButton4", CatalogueGlyph::Insert, 480, 40);
    SpeedButton5 = MakeCatalogueButton(Ramec2, "SpeedButton5", CatalogueGlyph::Save, 504, 40);
    SpeedButton6 = MakeCatalogueButton(Ramec2, "SpeedButton6", CatalogueGlyph::Clear, 528, 40);
    // The list type is spelled out because the elements are pointers to different classes, from
    // which no common type could be deduced. A control added for the second cable has to be listed
    // here too, or it would be visible from the start.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Kabel2Text, Label8, Label21,
                                                      SpeedButton4, SpeedButton5, SpeedButton6})
        w->hide();

    Ramec3 = MakeGroup(this, "Ramec3", 16, 304, 569, 113, "Zásuvky");
    // The end outlet has a single loss value, with its catalogue buttons beside the heading and
    // not beside the field.
    PopisKoncova1 = MakeLabel(Ramec3, "PopisKoncova1", 24, 24, "Koncová zásuvka:");
    PopisKoncova2 = MakeLabel(Ramec3, "PopisKoncova2", 24, 56, "Útlum:");
    KoncovaUtlumText = MakeEditOfWidth(Ramec3, "KoncovaUtlumText", 24, 72, 73);
    PopisKoncova3 = MakeLabel(Ramec3, "PopisKoncova3", 99, 76, "[dB]");
    TlacitkoVlozKoncova =
        MakeCatalogueButton(Ramec3, "TlacitkoVlozKoncova", CatalogueGlyph::Insert, 120, 16);
    TlacitkoUlozKoncova =
        MakeCatalogueButton(Ramec3, "TlacitkoUlozKoncova", CatalogueGlyph::Save, 144, 16);
    TlacitkoOdstranKoncova =
        MakeCatalogueButton(Ramec3, "TlacitkoOdstranKoncova", CatalogueGlyph::Clear, 168, 16);
    // The through outlet needs two values, the loss passing through and the coupling loss to the
    // socket. One set of catalogue buttons serves both.
    PruchoziPopis5 = MakeLabel(Ramec3, "PruchoziPopis5", 208, 24, "Průběžná zásuvka:");
    PruchoziPopis1 = MakeLabel(Ramec3, "PruchoziPopis1", 208, 56, "Průchozí útlum:");
    PrubeznaPruchoziText = MakeEditOfWidth(Ramec3, "PrubeznaPruchoziText", 208, 72, 73);
    PruchoziPopis2 = MakeLabel(Ramec3, "PruchoziPopis2", 283, 76, "[dB]");
    PruchoziPopis3 = MakeLabel(Ramec3, "PruchoziPopis3", 408, 56, "Vazební útlum:");
    PrubeznaVazebniText = MakeEditOfWidth(Ramec3, "PrubeznaVazebniText", 408, 72, 73);
    PruchoziPopis4 = MakeLabel(Ramec3, "PruchoziPopis4", 483, 76, "[dB]");
    TlacitkoVlozPruchozi =
        MakeCatalogueButton(Ramec3, "TlacitkoVlozPruchozi", CatalogueGlyph::Insert, 304, 16);
    TlacitkoUlozPruchozi =
        MakeCatalogueButton(Ramec3, "TlacitkoUlozPruchozi", CatalogueGlyph::Save, 328, 16);
    TlacitkoOdstranPruchozi =
        MakeCatalogueButton(Ramec3, "TlacitkoOdstranPruchozi", CatalogueGlyph::Clear, 352, 16);

    Ramec4 = MakeGroup(this, "Ramec4", 16, 424, 569, 97, "Rozbočovač");
    // The two-way splitter is described by one loss value, and its catalogue buttons stand in the
    // field's own row.
    Popis1 = MakeLabel(Ramec4, "Popis1", 24, 24, "Dvojnásobný rozbočovač:");
    Popis1a = MakeLabel(Ramec4, "Popis1a", 24, 48, "Útlum:");
    Param1Text = MakeEditOfWidth(Ramec4, "Param1Text", 24, 64, 73);
    Popis1b = MakeLabel(Ramec4, "Popis1b", 99, 68, "[dB]");
    TlacitkoVlozParam1 =
        MakeCatalogueButton(Ramec4, "TlacitkoVlozParam1", CatalogueGlyph::Insert, 120, 64);
    TlacitkoUlozParam1 =
        MakeCatalogueButton(Ramec4, "TlacitkoUlozParam1", CatalogueGlyph::Save, 144, 64);
    TlacitkoOdstranParam1 =
        MakeCatalogueButton(Ramec4, "TlacitkoOdstranParam1", CatalogueGlyph::Clear, 168, 64);
    // The three-way splitter has two values: Param2aText for the loss and Param2bText for the tap
    // loss. They share one set of catalogue buttons, so both belong to the same component.
    Popis2 = MakeLabel(Ramec4, "Popis2", 312, 24, "Trojnásobný rozbočovač:");
    Popis2aa = MakeLabel(Ramec4, "Popis2aa", 312, 48, "Útlum:");
    Param2aText = MakeEditOfWidth(Ramec4, "Param2aText", 312, 64, 73);
    Popis2ab = MakeLabel(Ramec4, "Popis2ab", 387, 68, "[dB]");
    Popis2ba = MakeLabel(Ramec4, "Popis2ba", 440, 48, "Odbočovací útlum:");
    Param2bText = MakeEditOfWidth(Ramec4, "Param2bText", 440, 64, 73);
    Popis2bb = MakeLabel(Ramec4, "Popis2bb", 515, 68, "[dB]");
    TlacitkoVlozParam2 =
        MakeCatalogueButton(Ramec4, "TlacitkoVlozParam2", CatalogueGlyph::Insert, 408, 64);
    TlacitkoUlozParam2 =
        MakeCatalogueButton(Ramec4, "TlacitkoUlozParam2", CatalogueGlyph::Save, 432, 64);
    TlacitkoOdstranParam2 =
        MakeCatalogueButton(Ramec4, "TlacitkoOdstranParam2", CatalogueGlyph::Clear, 456, 64);

    // Uses the same position as in TFrame2, so the picture stays in place when the user moves
    // between the two pages.
    PicturePanel panel = CreatePicturePanel(this, 592, 16);
    GroupBox4 = panel.GroupBox4;
    Image1 = panel.Image1;
    Image2 = panel.Image2;
}
