// The lines of a design file for the design in hand.
#include "app/DesignState.h"
#include "app/Main.h"
#include "designfile/DesignFile.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "platform/SysUtils.h"

namespace designfile {
namespace {

QString TopologyCode() {
    const TFrame1* page = Form1->Frame11;
    if (page->HorizontalButton->Checked())
        return "2";
    if (page->Vertical2Button->Checked())
        return "3";
    if (page->StarButton->Checked())
        return "4";
    return "1";  // VerticalButton: the four are one group, so one of them is checked
}

void AddReals(QStringList& lines, const std::vector<RealField>& fields) {
    for (const RealField& field : fields)
        lines << vcl::FloatToStr(*field.value);
}

}  // namespace

QStringList DesignLines() {
    QStringList lines;
    lines.reserve(kBranchedLines);
    lines << TopologyCode();
    lines << vcl::IntToStr(Form1->Frame21->PocetVetviCB->ItemIndex());
    for (const Flag& flag : HeadFlags())
        lines << (flag.Checked() ? "1" : "0");
    if (Form1->Frame11->StarButton->Checked()) {
        AddReals(lines, StarFields());
    } else {
        for (int count : OutletsPerBranch)
            lines << vcl::IntToStr(count);
        AddReals(lines, GapFields());
    }
    AddReals(lines, TailFields());
    return lines;
}

}  // namespace designfile
