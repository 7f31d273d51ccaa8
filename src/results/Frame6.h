#pragma once
// Page 5: the results of the last calculation, one group per channel in use and one
// for the FM band, and the button that opens the results window.
#include "platform/Controls.h"
#include "platform/ScrollBox.h"

#include <array>

class TFrame6 : public vcl::TScrollingFrame {
    Q_OBJECT

public:
    explicit TFrame6(QWidget* parent);

    // Value labels of a one-line group, in the order of their name's suffix a..e.
    enum LineValue { NearLevel, NearCn, FarLevel, FarCn, Gain, LineValueCount };
    // Value labels of a programme row of a converted group, suffix A..D.
    enum RowValue { RowNearLevel, RowNearCn, RowFarLevel, RowFarCn, RowValueCount };

    vcl::TGroupBox* GroupBox1;  // "Výsledky"
    vcl::TButton* Button1;      // "Podrobné výsledky"
    // CHL[k]: the direct group of channel k + 1 ("CH1L" .. "CH10L").
    std::array<vcl::TGroupBox*, 10> CHL{};
    // CH[k]: the converted group of channel k + 1 ("CH1" .. "CH10").
    std::array<vcl::TGroupBox*, 10> CH{};
    vcl::TGroupBox* VKV;  // the FM band's group
    // V[g][v]: value v of the direct group g + 1 ("V1a" .. "V10e"); V[10] is the FM
    // group's ("V11a" .. "V11e").
    std::array<std::array<vcl::TLabel*, LineValueCount>, 11> V{};
    vcl::TLabel* V11a;
    vcl::TLabel* V11b;
    vcl::TLabel* V11c;
    vcl::TLabel* V11d;
    vcl::TLabel* V11e;
    // VFF[k][r]: the channel caption of programme row r + 1 of CH[k] ("V1F1F" .. "V10F6F").
    std::array<std::array<vcl::TLabel*, 6>, 10> VFF{};
    // VF[k][r][v]: value v of programme row r + 1 of CH[k] ("V1F1A" .. "V10F6D").
    std::array<std::array<std::array<vcl::TLabel*, RowValueCount>, 6>, 10> VF{};
    // VFE[k]: the amplifier gain in row 1 of CH[k] ("V1F1E" .. "V10F1E").
    std::array<vcl::TLabel*, 10> VFE{};

    // Fills the lists of the results window, fills its table and shows it modally.
    void Button1Click();

private:
    void CreateComponents();
    void CreateLineGroup(vcl::TGroupBox* group, int number);
    void CreateConvertedGroup(int k);
    vcl::TLabel* CaptionLabel(QWidget* parent, int left, int top, int width, const QString& text);
    int captionLabels_ = 0;
};

// Fill the result group of channel k (1..10) from the result buffers, colouring the
// levels and C/N by their limits; any other k fills nothing.
void ShowDirectChannelResults(int k);
void ShowConvertedChannelResults(int k);
