// The catalogue and the wizard's component fields: the insert opening, the
// narrowing of its list, "Vložit", and the editor's filling in a save opening.
#include "app/Main.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/ComponentBase.h"
#include "catalogue/Form10.h"
#include "catalogue/Form12.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "pages/FrameKanal.h"
#include "pages/FrameVKV.h"

#include <utility>
#include <vector>

namespace {

// Channel n's frame, for the converter (7 + 2n) and preamplifier (8 + 2n) targets.
TFrameKanal* ChannelFrame(int target) { return Form1->Frame41->FrameKanal[(target - 7) / 2 - 1]; }

using CellToField = std::pair<int, vcl::TEdit*>;

// The grid columns "Vložit" copies and the fields they go to, in order.
std::vector<CellToField> InsertMapping(int target) {
    TFrame3* p2 = Form1->Frame31;
    TFrame5* p4 = Form1->Frame51;
    switch (target) {
    case 1: return {{2, p2->Kabel1Text}};
    case 2: return {{2, p2->Kabel2Text}};
    case 3: return {{3, p2->KoncovaUtlumText}};
    case 4: return {{3, p2->PrubeznaPruchoziText}, {4, p2->PrubeznaVazebniText}};
    case 5: return {{3, p2->Param1Text}};
    case 6: return {{3, p2->Param2aText}, {4, p2->Param2bText}};
    case 7:
        return {{3, p4->ZesileniText},
                {5, p4->SumoveCisloText},
                {6, p4->MaxUrovenText},
                {4, p4->RegulaceText}};
    case 8:
        return {{3, p4->ZesileniVKVText},
                {5, p4->SumoveCisloVKVText},
                {6, p4->MaxUrovenVKVText},
                {4, p4->RegulaceVKVText}};
    case 29: {
        TFrameVKV* fm = Form1->Frame41->FrameVKV1;
        return {{3, fm->VKVPredzesilovacSumCisloText}, {2, fm->VKVPredzesilovacZesileniText}};
    }
    default: break;
    }
    if (target >= 9 && target <= 28) {
        TFrameKanal* f = ChannelFrame(target);
        if (target % 2 == 1)
            return {{2, f->KanalKonverzeZesileniText}, {3, f->KanalKonverzeMaxUrovenText}};
        return {{3, f->KanalPredzesilovacSumCisloText}, {2, f->KanalPredzesilovacZesileniText}};
    }
    return {};
}

// The splitter type that fits target 5 or 6 on the chosen topology and branch
// count; empty where none is laid down.
QString SplitterType(int target) {
    const bool vertical = Form1->Frame11->VerticalButton->Checked();
    const bool horizontal = Form1->Frame11->HorizontalButton->Checked();
    const int index = Form1->Frame21->PocetVetviCB->ItemIndex();
    if (index < 0)
        return QString();
    const int branches = index + 1;
    if (target == 5) {
        if (vertical && branches >= 2)
            return "Dvojnásobný";
        if (horizontal && branches == 3)
            return "Trojnásobný";
        if (horizontal && branches >= 2)
            return "Dvojnásobný";
    } else if (target == 6) {
        if (vertical && branches >= 3)
            return "Odbočovač";
        if (horizontal && branches >= 4)
            return "Trojnásobný";
    }
    return QString();
}

QString AmplifierType(int target) {
    TFrame5* p4 = Form1->Frame51;
    if (target == 8)
        return "Kanálový-VKV";
    if (target != 7)
        return QString();
    if (p4->RB1->Checked())
        return "Kanálový-TV";
    if (p4->RB2->Checked())
        return "Širokopásmový";
    if (p4->RB3->Checked())
        return "Domovní";
    return QString();
}

QString NarrowedType() {
    switch (CatalogueCategory) {
    case ccSplitter: return SplitterType(CatalogueTarget);
    case ccOutlet:
        if (CatalogueTarget == 3)
            return "Koncová";
        if (CatalogueTarget == 4)
            return "Průchozí";
        return QString();
    case ccAmplifier: return AmplifierType(CatalogueTarget);
    default: return QString();
    }
}

}  // namespace

void OpenCatalogueForInsert() {
    LoadComponentBase();
    TForm10* f = Form10;
    for (int c = 1; c <= 6; ++c)
        f->CategoryButton(c)->setEnabled(false);
    f->Button12->setEnabled(true);
    const int category = TargetCategory(CatalogueTarget);
    if (category != 0) {
        f->CategoryButton(category)->setEnabled(true);
        ShowCatalogueView(category);
    }
    f->ShowModal();
}

void NarrowCatalogueView() {
    if (!CatalogueInsertMode)
        return;
    // A case with no fitting type lists the whole category.
    const QString type = NarrowedType();
    if (type.isEmpty())
        return;
    CatalogueFilter = type;
    CatalogueSubtypeFilter = 1;
}

void TForm10::Button12Click() {
    const int row = StringGrid1->Row();
    if (row < 1)
        return;
    // Only a row of the target's own category fits its fields.
    if (CatalogueCategory == TargetCategory(CatalogueTarget))
        for (const auto& [column, field] : InsertMapping(CatalogueTarget))
            field->SetText(StringGrid1->Cell(column, row));
    Close();
}

void FillEditorFromWizardFields() {
    TForm12* e = Form12;
    TFrame3* p2 = Form1->Frame31;
    TFrame5* p4 = Form1->Frame51;
    const int target = CatalogueTarget;
    auto fill = [](std::initializer_list<std::pair<vcl::TEdit*, vcl::TEdit*>> pairs) {
        for (const auto& [to, from] : pairs)
            to->SetText(from->Text());
    };
    switch (target) {
    case 1: fill({{e->Edit3, p2->Kabel1Text}}); break;
    case 2: fill({{e->Edit3, p2->Kabel2Text}}); break;
    case 3:
        e->ComboBox1->SetItemIndex(e->ComboBox1->findText("Koncová"));
        fill({{e->Edit3, p2->KoncovaUtlumText}});
        break;
    case 4:
        e->ComboBox1->SetItemIndex(e->ComboBox1->findText("Průchozí"));
        fill({{e->Edit3, p2->PrubeznaPruchoziText}, {e->Edit4, p2->PrubeznaVazebniText}});
        break;
    case 5: fill({{e->Edit3, p2->Param1Text}}); break;
    case 6: fill({{e->Edit3, p2->Param2aText}, {e->Edit4, p2->Param2bText}}); break;
    case 7:
        fill({{e->Edit3, p4->ZesileniText},
              {e->Edit4, p4->RegulaceText},
              {e->Edit5, p4->SumoveCisloText},
              {e->Edit6, p4->MaxUrovenText}});
        break;
    case 8:
        fill({{e->Edit3, p4->ZesileniVKVText},
              {e->Edit4, p4->RegulaceVKVText},
              {e->Edit5, p4->SumoveCisloVKVText},
              {e->Edit6, p4->MaxUrovenVKVText}});
        break;
    case 29: {
        TFrameVKV* fm = Form1->Frame41->FrameVKV1;
        fill({{e->Edit3, fm->VKVPredzesilovacZesileniText},
              {e->Edit4, fm->VKVPredzesilovacSumCisloText}});
        break;
    }
    default:
        if (target >= 9 && target <= 28) {
            TFrameKanal* f = ChannelFrame(target);
            if (target % 2 == 1)
                fill({{e->Edit3, f->KanalKonverzeZesileniText},
                      {e->Edit4, f->KanalKonverzeMaxUrovenText}});
            else
                fill({{e->Edit3, f->KanalPredzesilovacZesileniText},
                      {e->Edit4, f->KanalPredzesilovacSumCisloText}});
        }
        break;
    }
}
