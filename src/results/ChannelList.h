#pragma once
// The channel list of the results window and of the chart window: one item per
// channel in use, "Kanál <n>, <f> MHz", then the FM band's item.
namespace vcl {
class TComboBox;
}

// Empties the list and adds the items; itemOf[k] := the item of channel k, itemOf[10]
// that of the FM band, for what gets an item only. Returns the number of items. The
// list's index is left for the caller to set.
int FillChannelList(vcl::TComboBox* list, int (&itemOf)[11]);
