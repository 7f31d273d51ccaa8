/*
 * Walks the ten channels, then the FM band, and numbers the items in the order added; globals
 * carry each channel's data into the caption code.
 */
#include "results/ChannelList.h"

#include "app/DesignState.h"
#include "calc/PageOptions.h"
#include "pages/ChannelPlan.h"
#include "results/ResultCaptions.h"

int FillChannelList(vcl::TComboBox* list, int (&itemOf)[11]) {
    list->ClearItems();
    int items = 0;
    for (int k = 0; k < 10; ++k) {
        if (!calc::ChannelPresent(k))
            continue;
        ChannelFrequency = ChannelInputs[k].Frequency;
        // A channel marked "Analogový signál" is stored at its vision carrier.
        results::LookUpChannelNumber(calc::MarkedAnalogue(k));
        list->AddItem(results::ChannelCaption());
        ChannelFrequency = 0.0;
        ChannelNumber = 0;
        // With only channels 0 and 3 present, itemOf[3] becomes 1; entries of absent channels keep
        // their old values.
        itemOf[k] = items++;
    }
    if (calc::FmPresent()) {
        list->AddItem("VKV (87,5 MHz - 108 MHz)");
        itemOf[10] = items++;
    }
    return items;
}
